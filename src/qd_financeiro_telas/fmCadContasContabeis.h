// Unit fmCadContasContabeis: "Cadastro de Contas": the company's chart of
// ledger accounts, each with its code, name, classification, nature, parent
// and CICC code, beside the tree of the whole chart.
#pragma once

#include <fmCad2Flds.h>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TContasContabeis;
class TztDbValueCombobox;

class TfrmCadContasContabeis : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadContasContabeis(QWidget* Owner = nullptr);
    ~TfrmCadContasContabeis() override;

    enum { colCodigo, colDescricao, colClassificacao, colTipo };

    TztDbValueCombobox* dvcbClassificacao{};
    TztDbValueCombobox* dvcbTipo{};
    TztEdit* edtCodContaMae{};
    TSpeedButton* spdFindContaMae{};
    TztEdit* edtNomeContaMae{};
    TztEdit* edtCICC{};
    TSpeedButton* spdFindCICC{};
    TztEdit* edtDescrCICC{};
    TztEdit* edtCodContaFiltro{};
    TSpeedButton* spdFiltro{};
    QTreeWidget* vstContas{};

    TContasContabeis* Contas() const { return FContas; }
    void CarregarArvore();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;

private:
    void CriarComponentes();
    void CarregarFilhos(QTreeWidgetItem& No, int RowID, int Nivel);
    QTreeWidgetItem* NovoNo(QTreeWidgetItem* Pai, int Nivel, const QString& Codigo, const QString& Nome,
                            const QString& Classificacao, const QString& Tipo);
    void vstContasDblClick(QTreeWidgetItem* No);
    void edtCodContaMaeExit();
    void edtCICCExit();
    void PesquisarContaMae();
    void PesquisarCICC();
    void MostrarMaeECICC();
    void LimparMaeECICC();
    void EditarRegistro();
    void ExigirConsulta() const;
    // Shows Mensagem, puts the focus on Campo and ends the save.
    [[noreturn]] void Recusar(QWidget* Campo, const QString& Mensagem);
    TContasContabeis* FContas = nullptr;  // owned by the form
};
