// Unit fmDlgSobreSistema: the about box, a borderless picture window with the
// program's version, and its themed variant for the companies on theme 1.
#pragma once

#include <Forms.h>

class QLabel;
class TztButton;

class TfrmDlgSobreSistema : public TForm {
    Q_OBJECT
public:
    explicit TfrmDlgSobreSistema(QWidget* Owner = nullptr);

    // Shows the about box the company's visual theme asks for, modally.
    static void Exibir();

protected:
    void FormShow() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    // The background picture; the themed box only draws another one.
    virtual QPixmap Fundo(const QSize& Tamanho) const;
    void PintarFundo();

    QLabel* imgSobre{};
    QLabel* imgLogo{};
    QLabel* lblVersao{};
    QLabel* lblDireitos{};
    QLabel* lblCopyright{};
    QLabel* lblSuporte{};
    TztButton* btnFechar{};

private:
    void CriarComponentes();
    // The rights notice as designed, with "%d" for the year.
    QString FTextoCopyright;
};

class TfrmDlgSobreSistemaVeltrano : public TfrmDlgSobreSistema {
    Q_OBJECT
public:
    explicit TfrmDlgSobreSistemaVeltrano(QWidget* Owner = nullptr);

protected:
    QPixmap Fundo(const QSize& Tamanho) const override;
};
