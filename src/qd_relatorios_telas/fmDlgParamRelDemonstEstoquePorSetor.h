// Unit fmDlgParamRelDemonstEstoquePorSetor: the dialog of the stock reports
// by sector: a period, a sector, a product or the product filters (group,
// subgroup, manufacturer, brand) and the grouping by product group. Its
// variant hides what a report does not use: 1 the period and the grouping
// (the differences), 2 the grouping (the adjustments). Ok hands the array of
// uDemonstrativosSetor::TFiltrosSetor to the executor the hub sets; a ticked
// filter whose code the registry lacks is refused, since the report would
// list nothing.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QComboBox;
class QToolButton;
class QWidget;
class TztEdit;

class TfrmDlgParamRelDemonstEstoquePorSetor : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    TfrmDlgParamRelDemonstEstoquePorSetor(QWidget* Owner, int Tipo, const QString& Caption = QString());
    static TfrmDlgParamRelDemonstEstoquePorSetor* CreateComTipo(QWidget* Owner, int Tipo, const QString& Caption);

    using TfrmDlgParamRelPeriodo::btnOkClick;
    using TfrmDlgParamRelPeriodo::fmePeriodo1;

    QWidget* pnlFiltros{};
    QCheckBox* chkSetor{};
    QComboBox* dlcbSetores{};
    QCheckBox* chkProduto{};
    TztEdit* edtCodigoProduto{};
    TztEdit* edtDescricaoProd{};
    QToolButton* spdFindProduto{};
    QCheckBox* chkClasse{};
    TztEdit* edtCodClasse{};
    TztEdit* edtDescClasse{};
    QToolButton* spdFindClasse{};
    QCheckBox* chkSubClasse{};
    TztEdit* edtCodSubClasse{};
    TztEdit* edtDescSubClasse{};
    QToolButton* spdFindSubClasse{};
    QCheckBox* chkFabricante{};
    TztEdit* edtCodFabricante{};
    TztEdit* edtNomeFabricante{};
    QToolButton* spdFindFabricante{};
    QCheckBox* chkMarca{};
    TztEdit* edtCodMarca{};
    TztEdit* edtDescMarca{};
    QToolButton* spdFindMarca{};
    QCheckBox* chkAgrupar{};

    void chkProdutoClick();
    void edtCodigoProdutoExit();

protected:
    void ObterParametros(QVariant& Parametros) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    struct TFiltro {
        QCheckBox* Marca;
        TztEdit* Codigo;
        TztEdit* Descricao;
        QToolButton* Busca;
        // The description of a code; false when the registry lacks it.
        bool (*Descrever)(int Codigo, QString& Descricao);
        std::function<void()> Buscar;
        const char* Erro;
    };
    std::vector<TFiltro> FFiltros;  // group, subgroup, manufacturer, brand
    void CriarComponentes(int Tipo);
    void CarregarSetores();
    // The product typed; empty when the registry lacks it.
    QString ProdutoDigitado(QString* Descricao = nullptr);
};
