// Unit fmLanDespesas: "Lançamento de Despesas". An expense is typed with
// its description, category, cost centre, competence and payee, and either
// paid at once from an account ("Pagar Hoje") or split into instalments
// with the instalment frame ("Agendar para"), each becoming a payable title
// when it is saved in the screen's session. A stored expense is loaded by
// its number; only its description, observations, document number,
// category and cost centre can change.
#pragma once

#include <fmCadDataSet.h>

#include <IBQuery.h>
#include <uAppCore.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QStackedWidget;
class QToolButton;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TDespesas;
class TfrmLancarChequesCompleto;
class TztEdit;

class TfrmLanDespesas : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmLanDespesas(QWidget* Owner = nullptr);
    ~TfrmLanDespesas() override;

    TDespesas* Despesas() const { return FDespesas; }

    // The document kinds of the instalments, in the frame's list order, and
    // the code each stores in tipo_doc.
    static QString CodigoTipoDoc(int Indice);
    static int IndiceTipoDoc(const QString& Codigo);
    // The suffix of instalment N (from 1): a number, or letters from "A".
    static QString Desdobramento(int N, bool Numerico);

    void ValidarLancamento();
    void CopiarParcelas();
    void LimparParcelamento();
    bool Agendado() const;

    void edtNumeroExit();
    void spdFindNumeroClick();
    void spdFindFornecedorClick();
    void spdFindCategoriaClick();
    void spdFindCentroCustoClick();
    void PesquisarObservacoes();
    void cboPagamentoChange();
    void cboTipoDocChange();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    QLabel* lblNumero{};
    TztEdit* edtNumero{};
    TSpeedButton* spdFindNumero{};
    TDBEdit* edtDataMov{};
    TDBEdit* edtMesCompetencia{};
    TDBEdit* edtAnoCompetencia{};
    QToolButton* btnCompetenciaAcima{};
    QToolButton* btnCompetenciaAbaixo{};
    TDBEdit* edtDescricao{};
    TDBMemo* memObservacoes{};
    TDBEdit* edtNumDoc{};
    TDBEdit* edtValor{};
    TDBEdit* edtCodCentroCusto{};
    TSpeedButton* spdFindCentroCusto{};
    TDBEdit* edtDescrCentroCusto{};
    TDBEdit* edtCodCategoria{};
    TSpeedButton* spdFindCategoria{};
    TDBEdit* edtDescrCategoria{};
    TDBEdit* edtCodFornecedor{};
    TSpeedButton* spdFindFornecedor{};
    TDBEdit* edtNomeFornecedor{};
    QComboBox* cboPagamento{};
    QStackedWidget* pgcPagamento{};
    QWidget* tbsPagarHoje{};
    QWidget* tbsAgendar{};
    TDBLookupComboBox* dlcbContas{};
    TfrmLancarChequesCompleto* frmLancarCheques{};
    QCheckBox* chkInclusaoAuto{};

    TIBQuery qryContas;
    TDataSource dsContas;

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;

private:
    void CriarComponentes();
    void CriarPagamento(QWidget* Pai);
    void DSDadosDataChange(TField* Campo);
    // The inputs a stored expense keeps as they are.
    void HabilitarFixos(bool Habilitar);
    void LiberarNumero(bool Limpar);
    void MostrarConta(const QVariant& ContaID);
    void MostrarParcelas();
    void EditarDespesa();
    TDespesas* FDespesas = nullptr;  // owned by the form
    bool FNova = false;
};
