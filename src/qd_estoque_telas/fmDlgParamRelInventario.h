// Unit fmDlgParamRelInventario: the choices of the dot-matrix "Relatório de
// Inventário": a stored inventory or the stock position (code 0), price,
// order and product types; it previews or prints and stays open.
#pragma once

#include <fmDlgParamRelMatricialBase.h>

#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;
class TSpeedButton;
class TztEdit;

// A list whose Itens each carry a check box, none ticked: the inventory
// reports' check lists.
QListWidget* CriarListaMarcavel(QWidget* Pai, const char* Nome, const QStringList& Itens);

class TfrmDlgParamRelInventario : public TfrmDlgParamRelMatricialBase {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelInventario(QWidget* Owner = nullptr);

    static void Executar();

    // F3 without shift keys in the code opens the inventory search.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    QLabel* lblInventario{};
    TztEdit* edtInventario{};
    TSpeedButton* spdPesquisar{};
    TztEdit* edtDescricao{};
    QLabel* lblAviso{};
    QRadioButton* rbPrecoCompra{};
    QRadioButton* rbPrecoVenda{};
    QRadioButton* rbOrdemCodigo{};
    QRadioButton* rbOrdemDescricao{};
    QListWidget* clbTipo{};
    QCheckBox* chkAFaturar{};
    QCheckBox* chkInativos{};
    QListWidget* clbSetor{};

    // Leaving the code: the inventory's description, and the stock-position
    // choices enabled only for code 0.
    void edtInventarioExit();
    void Pesquisar();

protected:
    void GerarRelatorio(bool Imprimir) override;

private:
    void CriarComponentes();
};
