// Unit fmCustomConVolVendas: what the two sales-volume screens share: the
// year, the salespeople of the year to check (all at first), the quarters
// shown, the "Consultar" button and the screen settings kept per user (the
// quarters, the chart panel's height, the window state). Each screen adds its
// result frame and runs its own statements.
#pragma once

#include <fmToolBarForm.h>

#include <QString>
#include <QStringList>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QSplitter;

class TfrmCustomConVolVendas : public TfrmCustomMDI {
    Q_OBJECT
public:
    ~TfrmCustomConVolVendas() override;

    // "Software/Balvenforge/Quindora/ConVolVendasVendedores/AjustesTela": both screens.
    static QString ChaveAjustes();

    void CarregarVendedores();
    // The codes of the checked salespeople, in list order.
    QStringList VendedoresMarcados() const;
    void LerAjustesTela();
    void GravarAjustesTela();
    virtual void ExibirTrimestre(int Trimestre, bool Visivel) = 0;
    virtual void btnConsultarClick() = 0;

    QLabel* lblTitulo{};
    QSpinBox* edtAno{};
    QListWidget* ckbVendedores{};
    QMenu* popVendedores{};
    QCheckBox* chkTrimestre[4]{};
    QPushButton* btnConsultar{};

protected:
    TfrmCustomConVolVendas(QWidget* Owner, const QString& Titulo);
    void FormCreate() override;
    // The frame's grid over its charts, whose lower pane's height is kept.
    virtual QSplitter* DivisorResultados() const = 0;
    // Where a screen puts what it adds beside the quarters (the weights).
    QBoxLayout* FColunaDireita{};
    // Where a screen puts its result frame.
    QBoxLayout* FCorpo{};
};
