#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Moderation;
class RoomService;
class Router;
class ShopFeed;
class StorageBudget;

/// Gives the games platform's player id for a server auth code, or nothing when the code is not genuine.
using AuthCodeVerifier = std::function<std::optional<std::string>(const std::string& code)>;

// Each topic adds its own routes. What they are given must outlive the router's last request.

/// Without a verifier every auth code is refused.
void AddSignInEndpoints(Router& router, AuthCodeVerifier verifier);
/// A deletion closes the rooms that the account opened.
void AddPlayerEndpoints(Router& router, const Moderation& moderation, RoomService& rooms);
void AddSyncEndpoints(Router& router);
/// Maps and favourites share one budget of stored bytes.
void AddMapEndpoints(Router& router, const Moderation& moderation, std::shared_ptr<StorageBudget> budget);
void AddMapListEndpoints(Router& router);
void AddFavoriteEndpoints(Router& router, std::shared_ptr<StorageBudget> budget);
void AddFriendEndpoints(Router& router, const RoomService& rooms);
void AddChatEndpoints(Router& router, const Moderation& moderation);
void AddShopEndpoints(Router& router, ShopFeed& feed);

/// All of the above, and the rooms'.
void AddAllEndpoints(Router& router, AuthCodeVerifier verifier, const Moderation& moderation, ShopFeed& shop,
                     RoomService& rooms);
