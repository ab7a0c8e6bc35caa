#include "KitNFe.XmlWriter.Comum.h"
#include "KitNFe.XmlWriter.h"

#include "KitDFeUtil.h"
#include "KitNFe.Classes.h"

#include <Currency.h>
#include <SysUtils.h>

namespace KitNFe_XmlWriter_Complementos_impl {

using namespace KitNFe_XmlWriter_Comum;

bool EmBranco(const QString& Texto) { return Trim(Texto).isEmpty(); }

QVariant Moeda(Currency Valor) { return QVariant::fromValue(Valor); }

// The free-form fields of obsCont and obsFisco differ only in their IDs and
// limit description.
struct TObservacao {
    QStringView Tag;
    QStringView IDLimite;
    QStringView DescricaoLimite;
    QStringView IDxCampo;
    QStringView IDxTexto;
};

// The xCampo IDs "ZO5" and "ZO8" hold the letter O, not a zero: alert
// readers search for them as the old program wrote them.
constexpr TObservacao ObsCont{u"obsCont", u"Z04", u"Observações de interesse do Contribuite", u"ZO5", u"Z06"};
constexpr TObservacao ObsFisco{u"obsFisco", u"Z07", u"Observações de interesse do Fisco", u"ZO8", u"Z09"};

template <class TLista>
TKitXmlElementos GerarObservacoes(TNFeXmlWriter& W, const TLista& Lista, const TObservacao& Obs) {
    W.AlertarOcorrencias(Obs.IDLimite.toString(), Obs.Tag.toString(), Lista.Count(), 10,
                         Obs.DescricaoLimite.toString());
    TKitXmlElementos r;
    r.reserve(Lista.Count());
    for (int i = 0; i < Lista.Count(); ++i) {
        const auto& item = Lista[i];
        TKitXmlElement e = W.CriarElemento(Obs.Tag);
        // The attribute keeps the text as given; only the checks trim it.
        e.SetAttribute(QStringLiteral("xCampo"), item.xCampo);
        const qsizetype tamanho = Trim(item.xCampo).size();
        if (tamanho > 20)
            W.RegistrarAlerta(Obs.IDxCampo.toString(), QStringLiteral("xCampo"),
                              QStringLiteral("Tamanho maior que o máximo permitido"),
                              QStringLiteral("Identificação do Campo"));
        if (tamanho == 0)
            W.RegistrarAlerta(Obs.IDxCampo.toString(), QStringLiteral("xCampo"),
                              QStringLiteral("Nenhum valor informado"), QStringLiteral("Identificação do Campo"));
        e.AppendChild(W.AdicionarCampo(tcTexto, Obs.IDxTexto, u"xTexto", 1, 60, 1, item.xTexto, u"Conteúdo do Campo"));
        r.append(e);
    }
    return r;
}

void Anexar(TKitXmlElement Pai, const TKitXmlElementos& Filhos) {
    for (const TKitXmlElement& f : Filhos) Pai.AppendChild(f);
}

TKitXmlElement ComTexto(TNFeXmlWriter& W, const QString& Nome, const QString& Texto) {
    TKitXmlElement e = W.CriarElemento(Nome);
    e.AddText(Texto);
    return e;
}

}  // namespace KitNFe_XmlWriter_Complementos_impl

TKitXmlElement TNFeXmlWriter::GerarInfIntermed() {
    namespace impl = KitNFe_XmlWriter_Complementos_impl;
    const TinfIntermed& intermed = NFe().infIntermed;
    if (!impl::DesdeVersao(NFe().infNFe.versao, 4.00) ||
        (impl::EmBranco(intermed.CNPJ) && impl::EmBranco(intermed.idCadIntTran)))
        return {};
    TKitXmlElement e = CriarElemento(QStringLiteral("infIntermed"));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("YB02"), QStringLiteral("CNPJ"), 14, 14, 1, intermed.CNPJ,
                                 QStringLiteral("CNPJ do Intermediador da Transação")));
    e.AppendChild(AdicionarCampo(
        tcTexto, QStringLiteral("YB03"), QStringLiteral("idCadIntTran"), 2, 60, 1, intermed.idCadIntTran,
        QStringLiteral("Nome do usuário ou identificação do perfil do vendedor no site do intermediador")));
    return e;
}

TKitXmlElement TNFeXmlWriter::GerarInfAdic() {
    namespace impl = KitNFe_XmlWriter_Complementos_impl;
    const TInfAdic& adic = NFe().infAdic;
    if (impl::EmBranco(adic.infAdFisco) && impl::EmBranco(adic.infCpl) && adic.obsCont.Count() == 0 &&
        adic.obsFisco.Count() == 0 && adic.procRef.Count() == 0)
        return {};
    TKitXmlElement e = CriarElemento(QStringLiteral("infAdic"));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("Z02"), QStringLiteral("infAdFisco"), 1, 2000, 0,
                                 adic.infAdFisco, QStringLiteral("Informações adicionais de interesse do Fisco")));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("Z03"), QStringLiteral("infCpl"), 1, 5000, 0, adic.infCpl,
                                 QStringLiteral("Informações complementares de interesse do Contribuinte")));
    impl::Anexar(e, GerarObsCont());
    impl::Anexar(e, GerarObsFisco());
    impl::Anexar(e, GerarProcRef());
    return e;
}

TKitXmlElementos TNFeXmlWriter::GerarObsCont() {
    namespace impl = KitNFe_XmlWriter_Complementos_impl;
    return impl::GerarObservacoes(*this, NFe().infAdic.obsCont, impl::ObsCont);
}

TKitXmlElementos TNFeXmlWriter::GerarObsFisco() {
    namespace impl = KitNFe_XmlWriter_Complementos_impl;
    return impl::GerarObservacoes(*this, NFe().infAdic.obsFisco, impl::ObsFisco);
}

TKitXmlElementos TNFeXmlWriter::GerarProcRef() {
    const TprocRefCollection& lista = NFe().infAdic.procRef;
    TKitXmlElementos r;
    r.reserve(lista.Count());
    for (int i = 0; i < lista.Count(); ++i) {
        const TprocRefCollectionItem& item = lista[i];
        TKitXmlElement e = CriarElemento(QStringLiteral("procRef"));
        e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("Z11"), QStringLiteral("nProc"), 1, 60, 1, item.nProc,
                                     QStringLiteral("Identificador do processo ou ato concessório")));
        e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("Z12"), QStringLiteral("indProc"), 1, 1, 1,
                                     indProcToStr(item.indProc), QStringLiteral("Indicador da origem do processo")));
        if (item.tpAto != TtpAto::Nenhum)
            e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("Z13"), QStringLiteral("tpAto"), 2, 2, 0,
                                         tpAtoToStr(item.tpAto), QStringLiteral("Tipo do Ato Concessório")));
        r.append(e);
    }
    AlertarOcorrencias(QStringLiteral("Z10"), QStringLiteral("procRef"), lista.Count(), 100,
                       QStringLiteral("Observações de interesse do Fisco"));
    return r;
}

TKitXmlElement TNFeXmlWriter::GerarExporta() {
    namespace impl = KitNFe_XmlWriter_Complementos_impl;
    const TExporta& exporta = NFe().exporta;
    const bool v310 = impl::DesdeVersao(NFe().infNFe.versao, 3.10);
    const QString& uf = v310 ? exporta.UFSaidaPais : exporta.UFEmbarq;
    const QString& local = v310 ? exporta.xLocExporta : exporta.xLocEmbarq;
    if (impl::EmBranco(uf) && impl::EmBranco(local)) return {};

    const QString tagUF = v310 ? QStringLiteral("UFSaidaPais") : QStringLiteral("UFEmbarq");
    const QString descUF = QStringLiteral("Sigla da UF onde ocorrerá o embarque dos produtos");
    TKitXmlElement e = CriarElemento(QStringLiteral("exporta"));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("ZA02"), tagUF, 2, 2, 1, uf, descUF));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("ZA03"),
                                 v310 ? QStringLiteral("xLocExporta") : QStringLiteral("xLocEmbarq"), 1, 60, 1, local,
                                 QStringLiteral("Local onde ocorrerá o embarque dos produtos")));
    if (v310)
        e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("ZA04"), QStringLiteral("xLocDespacho"), 1, 60, 0,
                                     exporta.xLocDespacho, QStringLiteral("Local de Despacho")));
    if (!ValidarSiglaUF(uf))
        RegistrarAlerta(QStringLiteral("ZA02"), tagUF, QStringLiteral("Conteúdo inválido"), descUF);
    return e;
}

TKitXmlElement TNFeXmlWriter::GerarCompra() {
    namespace impl = KitNFe_XmlWriter_Complementos_impl;
    const TCompra& compra = NFe().compra;
    if (impl::EmBranco(compra.xNEmp) && impl::EmBranco(compra.xPed) && impl::EmBranco(compra.xCont)) return {};
    TKitXmlElement e = CriarElemento(QStringLiteral("compra"));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("ZB02"), QStringLiteral("xNEmp"), 1, 22, 0, compra.xNEmp,
                                 QStringLiteral("Nota de Empenho")));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("ZB03"), QStringLiteral("xPed"), 1, 60, 0, compra.xPed,
                                 QStringLiteral("Pedido")));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("ZB04"), QStringLiteral("xCont"), 1, 60, 0, compra.xCont,
                                 QStringLiteral("Contrato")));
    return e;
}

TKitXmlElement TNFeXmlWriter::GerarCana() {
    namespace impl = KitNFe_XmlWriter_Complementos_impl;
    const Tcana& cana = NFe().cana;
    if (impl::EmBranco(cana.safra) && impl::EmBranco(cana.ref) && cana.forDia.Count() == 0 && cana.deduc.Count() == 0)
        return {};
    TKitXmlElement e = CriarElemento(QStringLiteral("cana"));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("ZC02"), QStringLiteral("safra"), 4, 9, 0, cana.safra,
                                 QStringLiteral("Identificação da safra")));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("ZC03"), QStringLiteral("ref"), 4, 9, 0, cana.ref,
                                 QStringLiteral("Mês e ano de referência")));
    impl::Anexar(e, GerarForDia());
    e.AppendChild(AdicionarCampo(tcDecimal10, QStringLiteral("ZC07"), QStringLiteral("qTotMes"), 1, 21, 1, cana.qTotMes,
                                 QStringLiteral("Quantidade Total do Mês")));
    e.AppendChild(AdicionarCampo(tcDecimal10, QStringLiteral("ZC08"), QStringLiteral("qTotAnt"), 1, 21, 1, cana.qTotAnt,
                                 QStringLiteral("Quantidade Total Anterior")));
    e.AppendChild(AdicionarCampo(tcDecimal10, QStringLiteral("ZC09"), QStringLiteral("qTotGer"), 1, 21, 1, cana.qTotGer,
                                 QStringLiteral("Quantidade Total Geral")));
    impl::Anexar(e, GerarDeduc());
    e.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("ZC13"), QStringLiteral("vFor"), 1, 15, 1,
                                 impl::Moeda(cana.vFor), QStringLiteral("Valor dos Fornecimentos")));
    e.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("ZC14"), QStringLiteral("vTotDed"), 1, 15, 1,
                                 impl::Moeda(cana.vTotDed), QStringLiteral("Valor Total da Dedução")));
    e.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("ZC15"), QStringLiteral("vLiqFor"), 1, 15, 1,
                                 impl::Moeda(cana.vLiqFor), QStringLiteral("Valor Líquido dos Fornecimentos")));
    return e;
}

TKitXmlElementos TNFeXmlWriter::GerarForDia() {
    namespace impl = KitNFe_XmlWriter_Complementos_impl;
    const TForDiaCollection& lista = NFe().cana.forDia;
    AlertarOcorrencias(QStringLiteral("ZC04"), QStringLiteral("forDia"), lista.Count(), 31,
                       QStringLiteral("Grupo de Fornecimento diário de cana"));
    TKitXmlElementos r;
    r.reserve(lista.Count());
    for (int i = 0; i < lista.Count(); ++i) {
        const TForDiaCollectionItem& item = lista[i];
        TKitXmlElement e = CriarElemento(QStringLiteral("forDia"));
        e.SetAttribute(QStringLiteral("dia"), QString::number(item.dia));
        e.AppendChild(AdicionarCampo(tcDecimal10, QStringLiteral("ZC06"), QStringLiteral("qtde"), 11, 21, 1,
                                     impl::Moeda(item.qtde), QStringLiteral("Quantidade")));
        r.append(e);
    }
    return r;
}

TKitXmlElementos TNFeXmlWriter::GerarDeduc() {
    namespace impl = KitNFe_XmlWriter_Complementos_impl;
    const TDeducCollection& lista = NFe().cana.deduc;
    AlertarOcorrencias(QStringLiteral("ZC10"), QStringLiteral("deduc"), lista.Count(), 10,
                       QStringLiteral("Grupo de Deduções – Taxas e Contribuições"));
    TKitXmlElementos r;
    r.reserve(lista.Count());
    for (int i = 0; i < lista.Count(); ++i) {
        const TDeducCollectionItem& item = lista[i];
        TKitXmlElement e = CriarElemento(QStringLiteral("deduc"));
        e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("ZC11"), QStringLiteral("xDed"), 1, 60, 1, item.xDed,
                                     QStringLiteral("Descrição da Dedução")));
        e.AppendChild(AdicionarCampo(tcDecimal2, QStringLiteral("ZC12"), QStringLiteral("vDed"), 1, 15, 1,
                                     impl::Moeda(item.vDed), QStringLiteral("Valor da Dedução")));
        r.append(e);
    }
    return r;
}

TKitXmlElement TNFeXmlWriter::GerarInfRespTec() {
    const TinfRespTec& resp = NFe().infRespTec;
    if (resp.CNPJ.isEmpty()) return {};
    TKitXmlElement e = CriarElemento(QStringLiteral("infRespTec"));
    // The base's CNPJ operation records "Conteúdo inválido" under #82 itself.
    e.AppendChild(AdicionarCNPJ(QStringLiteral("#82"), resp.CNPJ));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("#083"), QStringLiteral("xContato"), 2, 60, 1, resp.xContato,
                                 QStringLiteral("Nome da pessoa a ser contatada")));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("#084"), QStringLiteral("email"), 6, 60, 1, resp.email,
                                 QStringLiteral("Endereço de E-mail")));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("#085"), QStringLiteral("fone"), 7, 12, 1, resp.fone,
                                 QStringLiteral("Telefone")));
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("#086"), QStringLiteral("idCSRT"), 2, 2, 1, IdCSRT,
                                     QStringLiteral("Identificador do código de segurança do responsável técnico")));
        e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("#087"), QStringLiteral("hashCSRT"), 28, 28, 1,
                                     CalcularHashCSRT(CSRT, ChaveGerada),
                                     QStringLiteral("Hash do token do código de segurança do responsável técnico")));
    }
    return e;
}

// The protocol is SEFAZ's answer, copied as it came: no lengths, no checks.
TKitXmlElement TNFeXmlWriter::GerarProtNFe() {
    namespace impl = KitNFe_XmlWriter_Complementos_impl;
    const double versao = NFe().infNFe.versao;
    const TProcNFe& proc = NFe().procNFe;
    TKitXmlElement e = CriarElemento(QStringLiteral("protNFe"));
    e.SetAttribute(QStringLiteral("versao"), QString::number(versao, 'f', 2));
    TKitXmlElement inf = CriarElemento(QStringLiteral("infProt"));
    QString recebimento;
    if (impl::DesdeVersao(versao, 3.10))
        recebimento = DataHoraComFuso(proc.dhRecbto);
    else if (proc.dhRecbto.Value() != 0)  // an unset time stays empty, as with the offset
        recebimento = FormatDateTime(QStringLiteral("yyyy-mm-dd'T'hh:nn:ss"), proc.dhRecbto);
    inf.AppendChild(impl::ComTexto(*this, QStringLiteral("tpAmb"), tpAmbToStr(proc.tpAmb)));
    inf.AppendChild(impl::ComTexto(*this, QStringLiteral("verAplic"), proc.verAplic));
    inf.AppendChild(impl::ComTexto(*this, QStringLiteral("chNFe"), proc.chNFe));
    inf.AppendChild(impl::ComTexto(*this, QStringLiteral("dhRecbto"), recebimento));
    inf.AppendChild(impl::ComTexto(*this, QStringLiteral("nProt"), proc.nProt));
    inf.AppendChild(impl::ComTexto(*this, QStringLiteral("digVal"), proc.digVal));
    inf.AppendChild(impl::ComTexto(*this, QStringLiteral("cStat"), QString::number(proc.cStat)));
    inf.AppendChild(impl::ComTexto(*this, QStringLiteral("xMotivo"), proc.xMotivo));
    e.AppendChild(inf);
    return e;
}
