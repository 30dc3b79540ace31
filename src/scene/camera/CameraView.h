#pragma once

enum class CameraView {
    Auto = -1,  ///< Only as a request: the zoom decides between the near and the far view.
    ThirdPerson,
    FirstPerson,
    Pommel,
    PommelFirstPerson,
};

constexpr bool IsFirstPerson(CameraView view) {
    return view == CameraView::FirstPerson || view == CameraView::PommelFirstPerson;
}

constexpr bool IsPommelView(CameraView view) {
    return view == CameraView::Pommel || view == CameraView::PommelFirstPerson;
}
