#pragma once

/// Chatting makes friends: looks the player up and adds them to the favourites, unless they are there already.
/// A failed look-up, or one that answers about someone else, adds nothing.
void addChatPartnerToFavorites(int serverId);
