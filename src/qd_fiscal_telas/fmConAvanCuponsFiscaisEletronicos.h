// Unit fmConAvanCuponsFiscaisEletronicos: "Consulta avançada de cupons
// fiscais eletrônicos - CF-e": the outbound CF-e SAT and NFC-e by period,
// participant, model, CFOP, order, number, observations, keys, register,
// session, MF-e, station, state and city and status, with their totals; from a
// found receipt the user opens its viewer, previews its mirror or prints a
// packing slip. The statement is uConsultaCFe's.
#pragma once

#include "uConsultaCFe.h"

#include <fmCustomConAvan.h>

class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;
class TfmePeriodo;
class TztEdit;


class TfrmConAvanCuponsFiscaisEletronicos : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanCuponsFiscaisEletronicos(QWidget* Owner = nullptr);
    ~TfrmConAvanCuponsFiscaisEletronicos() override;

    // The filters as the boxes stand.
    TFiltrosConCFe Filtros() const;
    void Pesquisar() override;
    void PesquisarParticipante();
    void PesquisarCFOP();
    void PesquisarMunicipio();
    // Leaving the CFOP: its description, "CFOP não cadastrado" when unknown.
    void ConsultarCFOP();
    void AbrirCadastro();
    // The mirror of the current row's CF-e, from its stored XML.
    void ImprimirEspelho();
    // "Enviar PDF do cupom por e-mail...": the current CF-e's receipt to its
    // customer's registered e-mail, asked for when that one is not valid.
    void EnviarPDFPorEmail();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    // The totals of the whole result under their columns.
    void MostrarTotais();
    // The background of the current row's cells (light red for a cancelled receipt).
    QColor CorDaLinha() const;

    TfmePeriodo* fmePeriodo{};
    QComboBox* cboTipoData{};
    QCheckBox* chkParticipante{};
    TztEdit* edtCodParticipante{};
    QToolButton* spdParticipante{};
    TztEdit* edtNomeParticipante{};
    QListWidget* clbModelo{};
    QCheckBox* chkCFOP{};
    TztEdit* edtCFOP{};
    QToolButton* spdCFOP{};
    TztEdit* edtDescCFOP{};
    QCheckBox* chkNumPedido{};
    TztEdit* edtNumPedido{};
    QComboBox* cboTipoPedido{};
    QCheckBox* chkNumDocumento{};
    TztEdit* edtNumDocumento{};
    QCheckBox* chkObservacoes{};
    TztEdit* edtObservacoes{};
    QCheckBox* chkChaveAcesso{};
    TztEdit* edtChaveAcesso{};
    QCheckBox* chkChaveAcessoCanc{};
    TztEdit* edtChaveAcessoCanc{};
    QCheckBox* chkNumCaixa{};
    TztEdit* edtNumCaixa{};
    QCheckBox* chkNumSessao{};
    TztEdit* edtNumSessao{};
    QCheckBox* chkNumSerieMFe{};
    QComboBox* cboNumSerieMFe{};
    QCheckBox* chkEstacao{};
    QComboBox* cboComparacaoEstacao{};
    QComboBox* cboEstacao{};
    QCheckBox* chkUFMunicipio{};
    QComboBox* cboUF{};
    TztEdit* edtMunicipio{};
    QToolButton* spdMunicipio{};
    QListWidget* clbStatus{};
    QComboBox* cboOrdem{};

    TztIBQuery qryTotais;
    TAction* actAbrirCadastro{};
    TAction* actEspelhoCFe{};
    TAction* actEnviarPDFEmail{};

private:
    void CriarFiltros();
    void CriarResultados();
    void CarregarListas();
    void AjustarCampos();
    bool TemLinhas() const;
};
