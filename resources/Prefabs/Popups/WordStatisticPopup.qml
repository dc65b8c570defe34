import QtQuick
import Tarvelo

WordCard {}
