from kit.layout import area, shared

shared(area("friend_tip", 420, 110, area("content"), pad=14))
