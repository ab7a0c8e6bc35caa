// The NF-e configuration: the DF-e configuration tree with the NF-e general
// options (model, layout, QR code and its CSC) and the NF-e folders, saved in
// the INI section "NFe" after the base's keys (the CSC itself never: an old
// INI that holds it still loads it).
#pragma once

#include "KitDFeConfiguracoes.h"
#include "KitDFeException.h"
#include "dfeConversao.h"

#include <QString>

#include <memory>

QD_DECLARE_EXCEPTION(EKitNFeException, EKitDFeException)

class TGeralConfNFe : public TGeralConf {
public:
    explicit TGeralConfNFe(TConfiguracoes* AOwner);
    void Assign(const TGeralConf& Source) override;
    void GravarIni(TMemIniFile& AIni) const override;
    void LerIni(const TMemIniFile& AIni) override;

    TdfeModeloDF ModeloDF() const { return FModeloDF; }
    void SetModeloDF(TdfeModeloDF Value);
    int ModeloDFCodigo() const { return FModeloDFCodigo; }
    TdfeVersaoDF VersaoDF() const { return FVersaoDF; }
    void SetVersaoDF(TdfeVersaoDF Value) { FVersaoDF = Value; }
    bool AtualizarXMLCancelado() const { return FAtualizarXMLCancelado; }
    void SetAtualizarXMLCancelado(bool Value) { FAtualizarXMLCancelado = Value; }
    // Kept as six digits: "12" reads "000012", a text that is no number "000000".
    QString IdCSC() const { return FIdCSC; }
    void SetIdCSC(const QString& Value);
    // A secret of the taxpayer: it feeds the QR-code hash and is never logged.
    QString CSC() const { return FCSC; }
    void SetCSC(const QString& Value) { FCSC = Value.trimmed(); }
    TdfeVersaoQrCode VersaoQRCode() const { return FVersaoQRCode; }
    void SetVersaoQRCode(TdfeVersaoQrCode Value) { FVersaoQRCode = Value; }
    bool CamposFatObrigatorios() const { return FCamposFatObrigatorios; }
    void SetCamposFatObrigatorios(bool Value) { FCamposFatObrigatorios = Value; }
    TForcarGeracaoTag ForcarGerarTagRejeicao938() const { return FForcarGerarTagRejeicao938; }
    void SetForcarGerarTagRejeicao938(TForcarGeracaoTag Value) { FForcarGerarTagRejeicao938 = Value; }
    TForcarGeracaoTag ForcarGerarTagRejeicao906() const { return FForcarGerarTagRejeicao906; }
    void SetForcarGerarTagRejeicao906(TForcarGeracaoTag Value) { FForcarGerarTagRejeicao906 = Value; }

private:
    TdfeModeloDF FModeloDF = moNFe;
    int FModeloDFCodigo = 55;
    TdfeVersaoDF FVersaoDF = ve400;
    bool FAtualizarXMLCancelado = false;
    QString FIdCSC;
    QString FCSC;
    TdfeVersaoQrCode FVersaoQRCode = veqr200;
    bool FCamposFatObrigatorios = true;
    TForcarGeracaoTag FForcarGerarTagRejeicao938 = fgtNunca;
    TForcarGeracaoTag FForcarGerarTagRejeicao906 = fgtNunca;
};

class TArquivosConfNFe : public TArquivosConf {
public:
    explicit TArquivosConfNFe(TConfiguracoes* AOwner);
    void Assign(const TArquivosConf& Source) override;
    void GravarIni(TMemIniFile& AIni) const override;
    void LerIni(const TMemIniFile& AIni) override;

    bool EmissaoPathNFe() const { return FEmissaoPathNFe; }
    void SetEmissaoPathNFe(bool Value) { FEmissaoPathNFe = Value; }
    bool SalvarEvento() const { return FSalvarEvento; }
    void SetSalvarEvento(bool Value) { FSalvarEvento = Value; }
    bool SalvarApenasNFeProcessadas() const { return FSalvarApenasNFeProcessadas; }
    void SetSalvarApenasNFeProcessadas(bool Value) { FSalvarApenasNFeProcessadas = Value; }
    bool NormatizarMunicipios() const { return FNormatizarMunicipios; }
    void SetNormatizarMunicipios(bool Value) { FNormatizarMunicipios = Value; }
    QString PathNFe() const { return FPathNFe; }
    void SetPathNFe(const QString& Value) { FPathNFe = Value; }
    QString PathInu() const { return FPathInu; }
    void SetPathInu(const QString& Value) { FPathInu = Value; }
    QString PathEvento() const { return FPathEvento; }
    void SetPathEvento(const QString& Value) { FPathEvento = Value; }
    QString PathArquivoMunicipios() const { return FPathArquivoMunicipios; }
    void SetPathArquivoMunicipios(const QString& Value) { FPathArquivoMunicipios = Value; }

    // The folder of a document under PathNFe (created when missing): the
    // literal "NFe"/"NFCe" of Modelo 55/65 (the component's model name for 0),
    // Data only when EmissaoPathNFe (else today).
    QString GetPathNFe(TDateTime Data, const QString& CNPJ, const QString& IE, int Modelo) const;

private:
    bool FEmissaoPathNFe = false;
    bool FSalvarEvento = false;
    bool FSalvarApenasNFeProcessadas = false;
    bool FNormatizarMunicipios = false;
    QString FPathNFe, FPathInu, FPathEvento, FPathArquivoMunicipios;
};

class TConfiguracoesNFe : public TConfiguracoes {
public:
    explicit TConfiguracoesNFe(TKitDFe* AOwner = nullptr);

    TGeralConfNFe& Geral() const;
    TArquivosConfNFe& Arquivos() const;

protected:
    std::unique_ptr<TGeralConf> CriarGeral() override;
    std::unique_ptr<TArquivosConf> CriarArquivos() override;
};
