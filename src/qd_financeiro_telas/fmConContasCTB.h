// Unit fmConContasCTB: "Visão Geral dos Centros de Resultados": chosen parts
// of the chart of accounts as two trees, each account with its current
// balance. The passive side, equity and expenses go to the right tree.
#pragma once

#include "uCampoContaContabil.h"

#include <fmToolBarForm.h>

#include <Currency.h>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class IConsulta;

class TfrmConContasContabeis : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmConContasContabeis(QWidget* Owner = nullptr);

    QTabWidget* pgcPaginas{};
    TCampoContaContabil CentroResultado;  // edtCentroResultado and its name
    QCheckBox* chkSaldo{};
    QListWidget* chklstContas{};
    QPushButton* btnGerarConsulta{};
    QLabel* lblTitulo{};
    QPushButton* btnVoltar{};
    QPushButton* btnExpandir{};
    QTreeWidget* vstContas{};
    QTreeWidget* vstContasDireita{};

    // The groups of the chart the check list offers (the result-centre
    // listing offers the same), in the list's order.
    static const char* const Grupos[10];
    // The CICC codes the checked groups select (items numbered from 1 as
    // listed), in the list's order, each once.
    static QStringList CodigosCICC(const QList<int>& Marcados);

    void btnGerarConsultaClick();
    void btnExpandirClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CarregarFilhos(IConsulta& Filhos, IConsulta& Filho, QTreeWidgetItem& No, int RowID, int Nivel);
    QTreeWidgetItem* NovoNo(QTreeWidget& Arvore, QTreeWidgetItem* Pai, const QString& Codigo, const QString& Nome,
                            Currency Saldo, int Nivel);
    void MarcarFoco(QTreeWidgetItem* Atual, QTreeWidgetItem* Anterior);
    bool FExpandida = false;
};
