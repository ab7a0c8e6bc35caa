// Unit frEstoqueLojas: the frame that shows the stock of one product in this
// store and in the other stores, filled in as the stores answer.
#pragma once

#include <dmConsultaEstoqueLojasModel.h>

#include <DB.h>
#include <Forms.h>

class TColumn;

class QLabel;
class QProgressBar;
class TDBGrid;
class TztEdit;

class TfmeEstoqueLojas : public TFrame {
    Q_OBJECT
public:
    explicit TfmeEstoqueLojas(QWidget* Owner = nullptr);
    ~TfmeEstoqueLojas() override;

    void Consultar(const QString& CodProduto);
    TConsultaEstoqueLojasModel& Model() { return *FModel; }

    TztEdit* edtCodigo{};
    TztEdit* edtDescricao{};
    TztEdit* edtReferencia{};
    TztEdit* edtCodigoBarras{};
    TDBGrid* dbgEstoque{};
    QProgressBar* gauProgress{};
    // "Qtde", whose footer holds the total of the stores answered so far.
    TColumn& ColunaQtde();

private:
    void ProgressoAlterado();
    void ConsultaIniciada();
    void ConsultaConcluida();

    std::shared_ptr<TConsultaEstoqueLojasModel> FModel;
    TDataSource dsEstoque;
};
