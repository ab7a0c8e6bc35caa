// Unit fmDlgCadUnidadeAuto: registers, in one step, the units a supplier
// writes in its NF-e items and how many of the product's own unit each
// holds: the caller appends a row per item whose product has no conversion
// for the supplier's unit, and shows the dialog when there is one.
#pragma once

#include <DBClient.h>
#include <dmConnection.h>
#include <fmDlgOkCancelHelpApp.h>

#include <QString>

class QLabel;
class TztDBGrid;

class TfrmDlgCadUnidadeAuto : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgCadUnidadeAuto(QWidget* Owner = nullptr);
    ~TfrmDlgCadUnidadeAuto() override;

    // A new row with the product code, its description and the supplier's
    // unit; the factor starts at 1.
    void Adicionar(const QString& Produto, const QString& Descricao, const QString& UnidadeXml);
    bool TemLinhas() const { return !cdsUnidades.IsEmpty(); }

    // Ok: the supplier units missing from unidades_medida are registered and
    // committed, then each product's conversion; the dialog closes only when
    // both steps went through.
    void Confirmar();

    QLabel* lblInstrucao{};
    TztDBGrid* grdUnidades{};
    TClientDataSet cdsUnidades;
    TDataSource DSUnidades;

private:
    void CriarComponentes();
    void RegistrarUnidades(const TDBContext& Ctx);
    void RegistrarConversoes(const TDBContext& Ctx);
    // Fills the row's other columns from the product found by Coluna.
    void Buscar(TField& Campo, const char* Coluna);
    bool FBuscando = false;
};
