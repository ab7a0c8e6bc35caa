// Unit dmImageLists: the image lists shared by every screen, created once by
// the start-up. Only what business objects read lives here.
#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>

class TImageLists : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // 150 x 150; image 0 is the picture of a person without photo. Filled by
    // the start-up from the program's resources.
    QList<QPixmap> imgSemFotoUsuario;
};

// The process-wide image lists; owned by the start-up (or a test), null before.
extern TImageLists* ImageLists;
