// Unit fmConAvanCupons: "Consulta Avançada de Cupons": the fiscal-printer
// coupons (notas of model 37) by period, participant, CFOP, order, COO, ECF,
// CRO, CRZ, CCF and status, with the Z reduction that closed each one's day.
// Every typed number reaches the statement as a criteria value.
#pragma once

#include <fmCustomConAvan.h>

#include <QString>

#include <functional>
#include <memory>

class ICriteria;
class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmConAvanCupons : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanCupons(QWidget* Owner = nullptr);
    ~TfrmConAvanCupons() override;

    // What the screen reaches outside the coupons, set where the screens are
    // registered (tests script it): the posted-document viewer of a note.
    struct TServicos {
        std::function<void(int NotaId)> AbrirNota;
    };
    static TServicos& Servicos();

    // The query as an MDI child of the application.
    static TfrmConAvanCupons* Exibir();

    void Pesquisar() override;
    // A hook after the screen's own conditions; none here.
    virtual void AdicionarCriterios(ICriteria& Criteria);
    void PesquisarCFOP();
    void PesquisarParticipante();
    void HabilitarFiltrosECF(bool Enabled);
    // Leaving the CFOP: its description, "CFOP não cadastrado" when unknown.
    void ConsultarCFOP();

    // The statement of the last search, as opened.
    QString SQLPesquisa() const { return FSQL; }

    TfmePeriodo* fmePeriodo{};
    QComboBox* cboTipoData{};
    QCheckBox* chkParticipante{};
    TztEdit* edtCodParticipante{};
    QToolButton* spdParticipante{};
    TztEdit* edtNomeParticipante{};
    QComboBox* cboModelo{};
    QCheckBox* chkCFOP{};
    TztEdit* edtCFOP{};
    QToolButton* spdCFOP{};
    TztEdit* edtDescCFOP{};
    QCheckBox* chkNumPedido{};
    TztEdit* edtNumPedido{};
    QCheckBox* chkCOO{};
    TztEdit* edtCOO{};
    QCheckBox* chkECF{};
    TztEdit* edtECF{};
    QCheckBox* chkCRO{};
    TztEdit* edtCRO{};
    QCheckBox* chkCRZ{};
    TztEdit* edtCRZ{};
    QCheckBox* chkCCF{};
    TztEdit* edtCCF{};
    QComboBox* cboOrdem{};
    QListWidget* clbStatus{};

    TAction* actAbrirCadastro{};

    // F3 without shift keys searches from the participant or the CFOP edit.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarFiltros();
    void CriarResultados();
    void AjustarCampos();
    bool TemLinhas() const;

    // The order term: a column of the chosen "Ordem", newest first.
    QString Ordem;
    bool OrdemDesc = true;
    QString FSQL;
};
