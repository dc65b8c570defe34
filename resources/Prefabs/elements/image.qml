import Tarvelo

Sprite {}
