#include "uCFe.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCore.h>

namespace uCFe {

void TInfCFe::Limpar() { *this = TInfCFe(); }

void Tide::Limpar() {
    cUF = 0;
    mod = 0;
    nserieSAT = 0;
    tpAmb = taHomologacao;
    CNPJ.clear();
    signAC.clear();
    numeroCaixa = 0;
    LimparVenda();
}

void Tide::LimparVenda() {
    cNF = 0;
    nCFe = 0;
    DataHoraEmissao = TDateTime();
    cDV = 0;
    assinaturaQRCODE.clear();
}

TDateTime Tide::GetDataEmissao() const { return TDateTime(double(Trunc(DataHoraEmissao))); }

TDateTime Tide::GetHoraEmissao() const { return TDateTime(Frac(DataHoraEmissao)); }

void Tide::SetDataEmissao(TDateTime Valor) {
    DataHoraEmissao = TDateTime(double(Trunc(Valor)) + double(GetHoraEmissao()));
}

void Tide::SetHoraEmissao(TDateTime Valor) { DataHoraEmissao = TDateTime(double(GetDataEmissao()) + Frac(Valor)); }

void TEnderecoCFe::SetxLgr(const QString& Valor) { FxLgr = SanitizarTextoXml(Valor); }
void TEnderecoCFe::SetxCpl(const QString& Valor) { FxCpl = SanitizarTextoXml(Valor); }
void TEnderecoCFe::SetxBairro(const QString& Valor) { FxBairro = SanitizarTextoXml(Valor); }
void TEnderecoCFe::SetxMun(const QString& Valor) { FxMun = SanitizarTextoXml(Valor); }

void TenderEmit::Limpar() { *this = TenderEmit(); }

void TEmit::Limpar() { *this = TEmit(); }
void TEmit::SetxNome(const QString& Valor) { FxNome = SanitizarTextoXml(Valor); }
void TEmit::SetxFant(const QString& Valor) { FxFant = SanitizarTextoXml(Valor); }

void TDest::Limpar() { *this = TDest(); }
void TDest::SetxNome(const QString& Valor) { FxNome = SanitizarTextoXml(Valor); }

void TEntrega::Limpar() { *this = TEntrega(); }
bool TEntrega::Vazio() const {
    return xLgr().isEmpty() && nro.isEmpty() && xCpl().isEmpty() && xBairro().isEmpty() && xMun().isEmpty() &&
           UF.isEmpty();
}

void TobsFiscoDetCollectionItem::SetxCampoDet(const QString& Valor) { FxCampoDet = SanitizarTextoXml(Valor); }
void TobsFiscoDetCollectionItem::SetxTextoDet(const QString& Valor) { FxTextoDet = SanitizarTextoXml(Valor); }

void TProd::Limpar() {
    FxProd.clear();
    FuCom.clear();
    cProd.clear();
    cEAN.clear();
    NCM.clear();
    CEST.clear();
    CFOP.clear();
    qCom = vProd = vDesc = vOutro = vItem = vRatDesc = vRatAcr = Currency();
    vUnCom = 0;
    indRegra = rcArredondamento;
    obsFiscoDet.Clear();
}
void TProd::SetxProd(const QString& Valor) { FxProd = SanitizarTextoXml(Valor); }
void TProd::SetuCom(const QString& Valor) { FuCom = SanitizarTextoXml(Valor); }

void TobsFiscoCollectionItem::SetxCampo(const QString& Valor) { FxCampo = SanitizarTextoXml(Valor); }
void TobsFiscoCollectionItem::SetxTexto(const QString& Valor) { FxTexto = SanitizarTextoXml(Valor); }

void TInfAdic::Limpar() {
    FinfCpl.clear();
    obsFisco.Clear();
}

void TInfAdic::SetinfCpl(const QString& Valor) {
    FinfCpl = SanitizarTextoXml(QString(Valor).replace(QStringLiteral("\r\n"), QStringLiteral(";")));
}

TCFe::TCFe() { Limpar(); }

TCFe::~TCFe() = default;

void TCFe::Limpar() {
    infCFe.Limpar();
    ide.Limpar();
    Emit.Limpar();
    LimparVenda();
}

void TCFe::LimparVenda() {
    ide.LimparVenda();
    dest.Limpar();
    entrega.Limpar();
    det.Clear();
    total.Limpar();
    pgto.Clear();
    pgto.vTroco = Currency();
    infAdic.Limpar();
    Signature.Limpar();
}

QString Digitos(const QString& Texto) { return TString::FilterChars(Texto, u"0123456789", true); }

std::unique_ptr<TCFe> TCFeFactory::CriarCFe(const QString& Versao, const QString& PastaXml, const QString& PastaSchemas,
                                            bool GravarXml) {
    auto eh = [&Versao](const char* Curta, const char* Longa) {
        return SameText(Versao, QLatin1String(Curta)) || SameText(Versao, QLatin1String(Longa));
    };
    std::unique_ptr<TCFe> cfe;
    if (eh("0.07", "00.07"))
        cfe = std::make_unique<TCFe0007>();
    else if (eh("0.08", "00.08"))
        cfe = std::make_unique<TCFe0008>();
    else if (eh("0.09", "00.09"))
        cfe = std::make_unique<TCFe0009>();
    else
        throw EArgumentoInvalido(QStringLiteral("Versão de Layout CF-e não suportado"));
    cfe->GravarXml = GravarXml;
    cfe->PastaXml = PastaXml;
    cfe->PastaSchemas = PastaSchemas;
    GetLogger()->DebugFmt(QStringLiteral("Configurações de gravacao dos XMLs/CFe: Gravar: %s, Pasta: %s"),
                          {GravarXml ? QStringLiteral("Sim") : QStringLiteral("Não"), PastaXml});
    return cfe;
}

}  // namespace uCFe
