// Page "tbsFaturamento" of the system settings dialog: the digital
// certificate, NF-e, NFC-e and its public consultation addresses, the
// consumer-receipt (CF-e SAT, MF-e) identifiers, a hidden MDF-e group,
// default freight and note types, note observations, the Simples Nacional
// figures and the current IBPT table.
#pragma once

#include "uPaginaConfiguracoes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class TNumEdit;
class TSpeedButton;
class TztCheckBox;
class TztEdit;

class TPaginaFaturamento : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaFaturamento(TfrmDlgConfiguracoes& Dialogo);
    void Criar() override;
    void Carregar() override;
    void Validar() override;
    void GravarEmpresa() override;
    void GravarEstacao(TLocalConfig& Local) override;

    // Group "Emissão de Documentos Fiscais Eletrônicos (Geral)"
    TztEdit* edtNumSerieCert{};
    TSpeedButton* btnSelecionarCert{};
    QComboBox* cboVersaoLayout{};
    // Group "NFe"
    QComboBox* cboAmbiente{};
    QComboBox* cboUFSefaz{};
    QComboBox* cboDANFE{};
    TztEdit* edtNumCopiasDANFE{};
    TztEdit* edtSerieDefaultNFe{};
    TztEdit* edtSerieConting{};
    TztEdit* edtIntervaloEntreConsultas{};
    TztEdit* edtNumTentativas{};
    TztEdit* edtPastaUnidanfe{};
    TSpeedButton* btnLocalizarUnidanfe{};
    TztEdit* edtPastaSchemas{};
    TSpeedButton* btnLocalizarPastaSchemas{};
    TztEdit* edtPastaXMLWSNFe{};
    TSpeedButton* edtLocalizarPastaXMLWSNFe{};
    TztCheckBox* chkEnviarXMLNFePorEmail{};
    // Group "NFC-e"
    QComboBox* cboAmbienteNFCe{};
    QComboBox* cboUFSefazNFCe{};
    TztEdit* edtNFCeIdToken{};
    TztEdit* edtNFCeCSC{};
    TSpeedButton* spdVerCSC{};
    TztEdit* edtSerieDefaultNFCe{};
    TztEdit* edtWebserviceConsultaNFCeProd{};
    TztEdit* edtWebserviceConsultaNFCeHom{};
    TztEdit* edtWebserviceConsultaNFCeQRCodeChave{};
    TztEdit* edtPastaXMLWSNFCe{};
    TSpeedButton* edtLocalizarPastaXMLWSNFCe{};
    // Group "CF-e"
    TztEdit* edtCodAtivacaoMFe{};
    TSpeedButton* spdVerCodAtivacao{};
    TztEdit* edtChaveAcessoValidador{};
    QComboBox* cboVersaoLayoutMFe{};
    TztEdit* edtPastaSchemasCFe{};
    TSpeedButton* btnLocalizarPastaSchemasCFe{};
    TztEdit* edtPastaXMLCFe{};
    TSpeedButton* edtLocalizarPastaXMLCFe{};
    QPlainTextEdit* memCodigoAssinaturaAC{};
    // Group "MDF-e", hidden; its two settings are written back unchanged.
    QGroupBox* grpMDFe{};
    QComboBox* cboAmbienteMDFe{};
    TztEdit* edtNumCopiasDAMDFE{};
    TztEdit* edtPastaSchemasMDFe{};
    TSpeedButton* btnLocalizarPastaSchemasMDFe{};
    // Group "Outras configurações"
    TztCheckBox* chkIncluiServicosEmiNF{};
    TztCheckBox* chkSubstituidoTributario{};
    QComboBox* cboFrete{};
    QComboBox* cboTipoAtlzPrecoNFEnt{};
    TztCheckBox* chkExigirFCI{};
    TztCheckBox* chkColocarRefInfAdProd{};
    QLabel* lblTipoNotaPadraoEmissaoCFeComplCX{};
    QComboBox* cboTipoNotaPadraoEmissaoCFeComplCX{};
    // Group "Nota fiscal de devolução"
    TztCheckBox* chkEmitirNFeDevAuto{};
    QComboBox* cboTipoNotaPadraoEmissaoNFeDevolucao{};
    // Observations and taxes
    QPlainTextEdit* memObsDefaultParaNFSai{};
    QPlainTextEdit* memObsObrigatoriasNota{};
    TztEdit* edtObsNota[5]{};
    TNumEdit* edtAliqCredICMSSN{};
    TNumEdit* edtFaturamento12Meses{};
    TNumEdit* edtLimiteIsencaoSN{};
    QComboBox* dlcbTabelaIBPT{};

protected:
    void btnSelecionarCertClick();
    // Refills the three NFC-e addresses from the table of the NFC-e state.
    void cboAmbienteNFCeChange();
    void edtAliqCredICMSSNExit();

private:
    void CriarGeral();
    void CriarNFe();
    void CriarNFCe();
    void CriarCFe();
    void CriarMDFe();
    void CriarOutras();
    void CriarObservacoes();
    void CarregarNFeNFCe();
    void CarregarOutras();
    void GravarNFe();
    void GravarNFCe();
    void GravarOutras();
    void PreencherTabelasIBPT();

    // The Simples Nacional edits and their captions (enabled for CRT "1").
    QList<QWidget*> FSimplesNacional;
};
