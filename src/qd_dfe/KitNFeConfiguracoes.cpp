#include "KitNFeConfiguracoes.h"

#include "KitDFe.h"

#include <IniFiles.h>

namespace KitNFeConfiguracoes_impl {

const QString SecaoNFe = QStringLiteral("NFe");

}  // namespace KitNFeConfiguracoes_impl

// ---- TGeralConfNFe

TGeralConfNFe::TGeralConfNFe(TConfiguracoes* AOwner) : TGeralConf(AOwner) {}

void TGeralConfNFe::SetModeloDF(TdfeModeloDF Value) {
    FModeloDF = Value;
    FModeloDFCodigo = ModeloDFToStr(Value).toInt();
}

void TGeralConfNFe::SetIdCSC(const QString& Value) {
    bool ok = false;
    const int numero = Value.trimmed().toInt(&ok);
    FIdCSC = QStringLiteral("%1").arg(ok ? numero : 0, 6, 10, QLatin1Char('0'));
}

void TGeralConfNFe::Assign(const TGeralConf& Source) {
    TGeralConf::Assign(Source);
    const auto* origem = dynamic_cast<const TGeralConfNFe*>(&Source);
    if (!origem) return;
    SetModeloDF(origem->FModeloDF);
    FVersaoDF = origem->FVersaoDF;
    FAtualizarXMLCancelado = origem->FAtualizarXMLCancelado;
    FIdCSC = origem->FIdCSC;
    FCSC = origem->FCSC;
    FVersaoQRCode = origem->FVersaoQRCode;
    FCamposFatObrigatorios = origem->FCamposFatObrigatorios;
    FForcarGerarTagRejeicao938 = origem->FForcarGerarTagRejeicao938;
    FForcarGerarTagRejeicao906 = origem->FForcarGerarTagRejeicao906;
}

// The CSC is a secret shared with SEFAZ: only its number is written.
void TGeralConfNFe::GravarIni(TMemIniFile& AIni) const {
    TGeralConf::GravarIni(AIni);
    const QString& s = KitNFeConfiguracoes_impl::SecaoNFe;
    AIni.WriteInteger(s, QStringLiteral("ModeloDF"), FModeloDF);
    AIni.WriteInteger(s, QStringLiteral("VersaoDF"), FVersaoDF);
    AIni.WriteBool(s, QStringLiteral("AtualizarXMLCancelado"), FAtualizarXMLCancelado);
    AIni.WriteString(s, QStringLiteral("IdCSC"), FIdCSC);
    AIni.WriteInteger(s, QStringLiteral("VersaoQRCode"), FVersaoQRCode);
    AIni.WriteBool(s, QStringLiteral("CamposFatObrigatorios"), FCamposFatObrigatorios);
    AIni.WriteInteger(s, QStringLiteral("TagNT2018005"), FForcarGerarTagRejeicao938);
    AIni.WriteInteger(s, QStringLiteral("ForcarGerarTagRejeicao906"), FForcarGerarTagRejeicao906);
}

void TGeralConfNFe::LerIni(const TMemIniFile& AIni) {
    TGeralConf::LerIni(AIni);
    const QString& s = KitNFeConfiguracoes_impl::SecaoNFe;
    SetModeloDF(TdfeModeloDF(AIni.ReadInteger(s, QStringLiteral("ModeloDF"), FModeloDF)));
    SetVersaoDF(TdfeVersaoDF(AIni.ReadInteger(s, QStringLiteral("VersaoDF"), FVersaoDF)));
    SetAtualizarXMLCancelado(AIni.ReadBool(s, QStringLiteral("AtualizarXMLCancelado"), FAtualizarXMLCancelado));
    SetIdCSC(AIni.ReadString(s, QStringLiteral("IdCSC"), FIdCSC));
    SetCSC(AIni.ReadString(s, QStringLiteral("CSC"), FCSC));
    SetVersaoQRCode(TdfeVersaoQrCode(AIni.ReadInteger(s, QStringLiteral("VersaoQRCode"), FVersaoQRCode)));
    SetCamposFatObrigatorios(AIni.ReadBool(s, QStringLiteral("CamposFatObrigatorios"), FCamposFatObrigatorios));
    SetForcarGerarTagRejeicao938(
        TForcarGeracaoTag(AIni.ReadInteger(s, QStringLiteral("TagNT2018005"), FForcarGerarTagRejeicao938)));
    SetForcarGerarTagRejeicao906(TForcarGeracaoTag(
        AIni.ReadInteger(s, QStringLiteral("ForcarGerarTagRejeicao906"), FForcarGerarTagRejeicao906)));
}

// ---- TArquivosConfNFe

TArquivosConfNFe::TArquivosConfNFe(TConfiguracoes* AOwner) : TArquivosConf(AOwner) {}

void TArquivosConfNFe::Assign(const TArquivosConf& Source) {
    TArquivosConf::Assign(Source);
    const auto* origem = dynamic_cast<const TArquivosConfNFe*>(&Source);
    if (!origem) return;
    FEmissaoPathNFe = origem->FEmissaoPathNFe;
    FSalvarEvento = origem->FSalvarEvento;
    FSalvarApenasNFeProcessadas = origem->FSalvarApenasNFeProcessadas;
    FNormatizarMunicipios = origem->FNormatizarMunicipios;
    FPathNFe = origem->FPathNFe;
    FPathInu = origem->FPathInu;
    FPathEvento = origem->FPathEvento;
    FPathArquivoMunicipios = origem->FPathArquivoMunicipios;
}

void TArquivosConfNFe::GravarIni(TMemIniFile& AIni) const {
    TArquivosConf::GravarIni(AIni);
    const QString& s = KitNFeConfiguracoes_impl::SecaoNFe;
    AIni.WriteBool(s, QStringLiteral("EmissaoPathNFe"), FEmissaoPathNFe);
    AIni.WriteBool(s, QStringLiteral("SalvarEvento"), FSalvarEvento);
    AIni.WriteBool(s, QStringLiteral("SalvarApenasNFeProcessadas"), FSalvarApenasNFeProcessadas);
    AIni.WriteBool(s, QStringLiteral("NormatizarMunicipios"), FNormatizarMunicipios);
    AIni.WriteString(s, QStringLiteral("PathNFe"), FPathNFe);
    AIni.WriteString(s, QStringLiteral("PathInu"), FPathInu);
    AIni.WriteString(s, QStringLiteral("PathEvento"), FPathEvento);
    AIni.WriteString(s, QStringLiteral("PathArquivoMunicipios"), FPathArquivoMunicipios);
}

void TArquivosConfNFe::LerIni(const TMemIniFile& AIni) {
    TArquivosConf::LerIni(AIni);
    const QString& s = KitNFeConfiguracoes_impl::SecaoNFe;
    SetEmissaoPathNFe(AIni.ReadBool(s, QStringLiteral("EmissaoPathNFe"), FEmissaoPathNFe));
    SetSalvarEvento(AIni.ReadBool(s, QStringLiteral("SalvarEvento"), FSalvarEvento));
    SetSalvarApenasNFeProcessadas(
        AIni.ReadBool(s, QStringLiteral("SalvarApenasNFeProcessadas"), FSalvarApenasNFeProcessadas));
    SetNormatizarMunicipios(AIni.ReadBool(s, QStringLiteral("NormatizarMunicipios"), FNormatizarMunicipios));
    SetPathNFe(AIni.ReadString(s, QStringLiteral("PathNFe"), FPathNFe));
    SetPathInu(AIni.ReadString(s, QStringLiteral("PathInu"), FPathInu));
    SetPathEvento(AIni.ReadString(s, QStringLiteral("PathEvento"), FPathEvento));
    SetPathArquivoMunicipios(AIni.ReadString(s, QStringLiteral("PathArquivoMunicipios"), FPathArquivoMunicipios));
}

QString TArquivosConfNFe::GetPathNFe(TDateTime Data, const QString& CNPJ, const QString& IE, int Modelo) const {
    QString literal;
    if (Modelo == 55)
        literal = QStringLiteral("NFe");
    else if (Modelo == 65)
        literal = QStringLiteral("NFCe");
    else if (FOwner && FOwner->Owner())
        literal = FOwner->Owner()->NomeModeloDFe();
    const TDateTime dia = FEmissaoPathNFe ? Data : TDateTime(0);
    return GetPath(FPathNFe, literal, CNPJ, IE, dia);
}

// ---- TConfiguracoesNFe

TConfiguracoesNFe::TConfiguracoesNFe(TKitDFe* AOwner) : TConfiguracoes(AOwner) {
    SetSessaoIni(KitNFeConfiguracoes_impl::SecaoNFe);
    WebServices().SetNomeRecursoServicos(QStringLiteral("KitNFeServicos"));
}

TGeralConfNFe& TConfiguracoesNFe::Geral() const { return static_cast<TGeralConfNFe&>(TConfiguracoes::Geral()); }

TArquivosConfNFe& TConfiguracoesNFe::Arquivos() const {
    return static_cast<TArquivosConfNFe&>(TConfiguracoes::Arquivos());
}

std::unique_ptr<TGeralConf> TConfiguracoesNFe::CriarGeral() { return std::make_unique<TGeralConfNFe>(this); }

std::unique_ptr<TArquivosConf> TConfiguracoesNFe::CriarArquivos() { return std::make_unique<TArquivosConfNFe>(this); }
