// Unit uAvisoImagens: the short notices of the image screens (a desktop alert
// in the old program): a balloon over the screen that goes by itself, never a
// box that stops the user. The last one is kept for whoever asks.
#pragma once

#include <QString>

class QWidget;

class TAvisoImagens {
public:
    void Mostrar(QWidget* Sobre, const QString& Titulo, const QString& Texto);
    QString Ultimo() const { return FUltimo; }
    void Limpar() { FUltimo.clear(); }

private:
    QString FUltimo;  // "Titulo: Texto", or the text alone without a title
};

// The empty picture of a slot without an image, Lado pixels square.
class QPixmap;
QPixmap ImagemIndisponivel(int Lado);
