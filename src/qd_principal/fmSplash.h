// Unit fmSplash: the borderless picture window shown while the start-up runs,
// with the program's name, the step in progress and the version. One at a
// time, created by CriarSplash for the company's theme.
#pragma once

#include <Forms.h>

#include <QString>

class QColor;
class QLabel;
class QPixmap;
class TztLabel;

class TSplashForm : public TForm {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* Owner = nullptr);

    QLabel* Image1{};
    TztLabel* lblMensagens{};
    TztLabel* lblVersion{};

protected:
    // The program's name on a gradient of those colours.
    static QPixmap Figura(const QColor& Topo, const QColor& Base);
    void DefinirFundo(const QPixmap& Figura);
};

// Builds, hidden, the splash of each theme before the theme is known (while
// the engine attaches); CriarSplash then takes the theme's and frees the
// other.
void PrepararSplash();
// Tema 1 (the edition's theme): TfrmSplashVeltrano; any other: TSplashForm.
// A previous splash is freed first.
void CriarSplash(int Tema);
// Each of these does nothing while no splash exists; LiberarSplash also frees
// the prepared ones.
void MostrarSplash();
void MensagemSplash(const QString& Texto);
void VersaoSplash(const QString& Texto);
void OcultarSplash();
void LiberarSplash();
// The splash created by CriarSplash, or null.
TSplashForm* SplashAtual();
