#include "KitNFe.XmlWriter.Comum.h"
#include "KitNFe.XmlWriter.h"

#include "KitDFeUtil.h"
#include "KitNFe.Classes.h"

#include <SysUtils.h>
#include <uAppCoreValidadores.h>
#include <ztFunc.h>

#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace KitNFe_XmlWriter_Participantes_impl {

using namespace KitNFe_XmlWriter_Comum;

constexpr int CodigoPaisBrasil = 1058;
constexpr int CodigoMunicipioExterior = 9999999;

// "ISENTO" is written as it is; any other registration as its digits.
QString InscricaoEstadual(const QString& IE) {
    const QString ie = Trim(IE);
    return ie == u"ISENTO" ? ie : SomenteNumeros(ie);
}

// A field ID: a literal, or made from an address's letter and number in a
// buffer of its own (an address writes a dozen of them per note).
struct TId {
    TId() = default;
    TId(const char* ID) : Literal(ID) {}
    QAnyStringView Ver() const {
        return Literal ? QAnyStringView(QLatin1StringView(Literal)) : QAnyStringView(QLatin1StringView(Feito, Tamanho));
    }
    QString Texto() const { return Ver().toString(); }

    const char* Literal = nullptr;
    char Feito[24];
    qsizetype Tamanho = 0;
};

// Letra, Numero with two digits at least, then Sufixo ("C06", "E02a").
TId IdCampo(char Letra, int Numero, const char* Sufixo = "") {
    TId id;
    char* p = id.Feito;
    char* const fim = id.Feito + sizeof id.Feito;
    *p++ = Letra;
    if (Numero >= 0 && Numero < 10) *p++ = '0';
    p = std::to_chars(p, fim, Numero).ptr;
    const size_t sufixo = std::min(std::strlen(Sufixo), size_t(fim - p));
    std::memcpy(p, Sufixo, sufixo);
    id.Tamanho = qsizetype(p - id.Feito) + qsizetype(sufixo);
    return id;
}

// One group element and the fields added to it, in order. Tags are ASCII,
// descriptions UTF-8 literals.
class TGrupo {
public:
    TGrupo(TNFeXmlWriter& Writer, const char* Nome)
        : Elemento(Writer.CriarElemento(QLatin1StringView(Nome))), FWriter(Writer) {}

    // TValor: QVariant, or QString for a text (no QVariant around it).
    template <class TValor>
    void Campo(TKitTipoCampo Tipo, const TId& ID, const char* TAG, int Min, int Max, bool Obrigatorio,
               const TValor& Valor, const char* Descricao = "") {
        if constexpr (std::is_same_v<TValor, QString> || std::is_same_v<TValor, QVariant>)
            Elemento.AppendChild(FWriter.AdicionarCampo(Tipo, ID.Ver(), QLatin1StringView(TAG), Min, Max,
                                                        Obrigatorio ? 1 : 0, Valor, QUtf8StringView(Descricao)));
        else if constexpr (std::is_arithmetic_v<TValor>)
            Campo(Tipo, ID, TAG, Min, Max, Obrigatorio, QVariant(Valor), Descricao);
        else {
            static_assert(!std::is_array_v<TValor> && !std::is_pointer_v<TValor>, "a literal text: pass a QString");
            Campo(Tipo, ID, TAG, Min, Max, Obrigatorio, QVariant::fromValue(Valor), Descricao);
        }
    }
    // A failed check of a field.
    void Alerta(const TId& ID, const char* TAG, const char* Descricao,
                const QString& Mensagem = MsgConteudoInvalido()) {
        FWriter.RegistrarAlerta(ID.Texto(), QString::fromLatin1(TAG), Mensagem, QString::fromUtf8(Descricao));
    }
    void Anexar(TKitXmlElement Filho) { Elemento.AppendChild(Filho); }

    TKitXmlElement Elemento;

private:
    TNFeXmlWriter& FWriter;
};

// The fields every address writes, whichever class holds them.
struct TEndereco {
    QString xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, UF;
    int CEP = 0, cPais = 0;
    QString xPais, fone;
};

template <class T>
TEndereco EnderecoDe(const T& E) {
    return {E.xLgr, E.nro, E.xCpl, E.xBairro, E.cMun, E.xMun, E.UF, E.CEP, E.cPais, E.xPais, E.fone};
}

// The address fields from xLgr to fone, numbered in sequence from Primeiro
// (C06 enderEmit, E06 enderDest, F03 retirada, G03 entrega). The issuer's
// address differs from the others: CEP required, cPais always 1058 and
// unchecked, xPais of one or more. Every xBairro has two characters or more,
// as the schema's TEndereco, TEnderEmi and TLocal say.
// cPaisAjuste picks the normalisation; UF receives the normalised state.
void EscreverEndereco(TNFeXmlWriter& Writer, TGrupo& G, char Letra, int Primeiro, bool DoEmitente, const TEndereco& E,
                      int cPaisAjuste, QString& UF) {
    const auto id = [&](int Posicao) { return IdCampo(Letra, Primeiro + Posicao); };
    int cMun = E.cMun;
    QString xMun = E.xMun;
    UF = E.UF;
    Writer.AjustarExterior(cPaisAjuste, cMun, xMun, UF);

    G.Campo(tcTexto, id(0), "xLgr", 2, 60, true, E.xLgr, "Logradouro");
    G.Campo(tcTexto, id(1), "nro", 1, 60, true,
            FormatarNumeroEndereco(Writer.Opcoes().PreencherNumeroLogradouro, E.nro), "Número do Logradouro");
    G.Campo(tcTexto, id(2), "xCpl", 1, 60, false, E.xCpl, "Complemento");
    G.Campo(tcTexto, id(3), "xBairro", 2, 60, true, E.xBairro, "Bairro");
    G.Campo(tcInteiro, id(4), "cMun", 1, 7, true, cMun, "Código IBGE do município");
    if (!ValidarCodigoMunicipio(cMun)) G.Alerta(id(4), "cMun", "Código IBGE do município");
    G.Campo(tcTexto, id(5), "xMun", 2, 60, true, xMun, "Nome do município");
    G.Campo(tcTexto, id(6), "UF", 2, 2, true, UF, "Sigla da UF");
    if (!ValidarSiglaUF(Trim(UF))) G.Alerta(id(6), "UF", "Sigla da UF");
    G.Campo(tcInteiro, id(7), "CEP", 8, 8, DoEmitente, E.CEP, "CEP");
    if (DoEmitente) {
        G.Campo(tcInteiro, id(8), "cPais", 4, 4, false, CodigoPaisBrasil, "Código do País");
    } else {
        G.Campo(tcInteiro, id(8), "cPais", 2, 4, false, E.cPais, "Código do País");
        if (ValidarCodigoPais(E.cPais) < 0) G.Alerta(id(8), "cPais", "Código do País");
    }
    G.Campo(tcTexto, id(9), "xPais", DoEmitente ? 1 : 2, 60, false, E.xPais, "Nome do País");
    G.Campo(tcTexto, id(10), "fone", 6, 14, false, SomenteNumeros(E.fone), "Telefone");
}

// retirada and entrega: the same fields under their own name and letter.
TKitXmlElement GerarLocal(TNFeXmlWriter& Writer, const char* Nome, char Letra, const TRetirada& Local) {
    if (Trim(Local.xLgr).isEmpty()) return {};
    TGrupo g(Writer, Nome);
    g.Anexar(
        Writer.AdicionarCNPJCPF(IdCampo(Letra, 2).Texto(), IdCampo(Letra, 2, "a").Texto(), false, true, Local.CNPJCPF));
    g.Campo(tcTexto, IdCampo(Letra, 2, "b"), "xNome", 2, 60, false, Local.xNome, "Razão social ou Nome");
    QString uf;
    EscreverEndereco(Writer, g, Letra, 3, false, EnderecoDe(Local), Writer.NFe().Emit.enderEmit.cPais, uf);
    g.Campo(tcTexto, IdCampo(Letra, 14), "email", 1, 60, false, Local.email, "Endereço de E-mail");
    g.Campo(tcTexto, IdCampo(Letra, 15), "IE", 2, 14, false, SomenteNumeros(Local.IE), "Inscrição Estadual");
    return g.Elemento;
}

}  // namespace KitNFe_XmlWriter_Participantes_impl

TKitXmlElement TNFeXmlWriter::GerarEmit() {
    namespace impl = KitNFe_XmlWriter_Participantes_impl;
    const TEmit& emitente = FNFe.Emit;
    impl::TGrupo g(*this, "emit");
    g.Anexar(AdicionarCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), true, true, emitente.CNPJCPF));
    g.Campo(tcTexto, "C03", "xNome", 2, 60, true, emitente.xNome, "Razão social ou Nome");
    g.Campo(tcTexto, "C04", "xFant", 1, 60, false, emitente.xFant, "Nome fantasia");
    g.Anexar(GerarEnderEmit());
    const QString ie = impl::InscricaoEstadual(emitente.IE);
    g.Campo(tcTexto, "C17", "IE", 0, 14, true, ie, "Inscrição Estadual");
    // Validated on the model's text: a rural producer's "P" picks the rural rule.
    if (Opcoes().ConferirInscricaoEstadual && procEmiToStr(FNFe.ide.procEmi) != u"1") {
        if (ie.isEmpty())
            g.Alerta("C17", "IE", "Inscrição Estadual", QStringLiteral("Nenhum valor informado"));
        else if (!ValidarIEDFe(Trim(emitente.IE), TUFs::SiglaPorCodigoIBGE(FNFe.ide.cUF)))
            g.Alerta("C17", "IE", "Inscrição Estadual");
    }
    g.Campo(tcTexto, "C18", "IEST", 2, 14, false, emitente.IEST, "Inscrição Estadual do Substituto tributário");
    g.Campo(tcTexto, "C19", "IM", 1, 15, false, emitente.IM, "Inscrição Municipal");
    if (!Trim(emitente.IM).isEmpty())
        g.Campo(tcTexto, "C20", "CNAE", 7, 7, false, emitente.CNAE, "Classificação Nacional de Atividades Econômicas");
    if (impl::DesdeVersao(FNFe.infNFe.versao, 2.00))
        g.Campo(tcTexto, "C21", "CRT", 1, 1, true, CRTToStr(emitente.CRT), "Código de Regime Tributário");
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarEnderEmit() {
    namespace impl = KitNFe_XmlWriter_Participantes_impl;
    impl::TGrupo g(*this, "enderEmit");
    QString uf;
    impl::EscreverEndereco(*this, g, 'C', 6, true, impl::EnderecoDe(FNFe.Emit.enderEmit), impl::CodigoPaisBrasil, uf);
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarAvulsa() {
    namespace impl = KitNFe_XmlWriter_Participantes_impl;
    const TAvulsa& avulsa = FNFe.avulsa;
    if (Trim(avulsa.CNPJ).isEmpty()) return {};
    impl::TGrupo g(*this, "avulsa");
    g.Campo(tcTexto, "D02", "CNPJ", 14, 14, true, avulsa.CNPJ, "CNPJ(MF)");
    g.Campo(tcTexto, "D03", "xOrgao", 1, 60, true, avulsa.xOrgao, "Orgão emitente");
    g.Campo(tcTexto, "D04", "matr", 1, 60, true, avulsa.matr, "Matrícula do agente");
    g.Campo(tcTexto, "D05", "xAgente", 1, 60, true, avulsa.xAgente, "Nome do agente");
    g.Campo(tcTexto, "D06", "fone", 6, 14, false, SomenteNumeros(avulsa.fone), "Telefone");
    g.Campo(tcTexto, "D07", "UF", 2, 2, true, avulsa.UF, "Sigla da UF");
    if (!ValidarSiglaUF(Trim(avulsa.UF))) g.Alerta("D07", "UF", "Sigla da UF");
    g.Campo(tcTexto, "D08", "nDAR", 1, 60, false, avulsa.nDAR, "Número do Documento Arrecadação de Receita");
    g.Campo(tcData, "D09", "dEmi", 10, 10, false, QVariant::fromValue(avulsa.dEmi), "Data de emissão");
    g.Campo(tcDecimal2, "D10", "vDAR", 1, 15, false, QVariant::fromValue(avulsa.vDAR),
            "Valor total constante no Documento de arrecadação de Receita");
    g.Campo(tcTexto, "D11", "repEmi", 1, 60, true, avulsa.repEmi, "Repartição Fiscal emitente");
    g.Campo(tcData, "D12", "dPag", 10, 10, false, QVariant::fromValue(avulsa.dPag),
            "Data de pagamento do Documento de Arrecadação");
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarDest() {
    namespace impl = KitNFe_XmlWriter_Participantes_impl;
    TDest& dest = FNFe.dest;
    const double versao = FNFe.infNFe.versao;
    const int mod = FNFe.ide.mod;
    const int cPais = dest.enderDest.cPais;
    impl::TGrupo g(*this, "dest");

    if (impl::DesdeVersao(versao, 3.00) &&
        (!dest.idEstrangeiro.isEmpty() || (cPais != 0 && cPais != impl::CodigoPaisBrasil)))
        g.Campo(tcTexto, "E03a", "idEstrangeiro", 0, 20, true, dest.idEstrangeiro,
                "Documento de Identificação do Estrangeiro");
    else
        g.Anexar(AdicionarCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), true, mod == 55, dest.CNPJCPF));

    // The model keeps the homologation name after rendering.
    if (tpAmbToStr(FNFe.ide.tpAmb) == u"2")
        dest.xNome = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    g.Campo(tcTexto, "E04", "xNome", 2, 60, mod == 55, dest.xNome, "Razão social ou Nome");

    // Without an address written, the registration is checked against the model's state.
    QString uf = dest.enderDest.UF;
    if (mod == 55 || !dest.enderDest.xLgr.isEmpty()) g.Anexar(GerarEnderDest(uf));

    if (impl::DesdeVersao(versao, 3.10))
        g.Campo(tcTexto, "E16a", "indIEDest", 1, 1, true, indIEDestToStr(dest.indIEDest),
                "Indicador da IE do Destinatário");
    else
        dest.indIEDest = TindIEDest::c1;

    if (indIEDestToStr(dest.indIEDest) != u"2" && (!dest.IE.isEmpty() || !impl::DesdeVersao(versao, 3.00))) {
        const QString ie = Trim(dest.IE);
        const bool soBrancos = ie.isEmpty() && !dest.IE.isEmpty();
        if (!(mod == 65 && soBrancos)) {
            g.Campo(tcTexto, "E17", "IE", 0, 14, true, impl::InscricaoEstadual(ie), "Inscrição Estadual");
            // The model's text, as the issuer's.
            if (Opcoes().ConferirInscricaoEstadual && !ie.isEmpty() && ie != u"ISENTO" && !ValidarIEDFe(ie, uf))
                g.Alerta("E17", "IE", "Inscrição Estadual");
        }
    }

    g.Campo(tcTexto, "E18", "ISUF", 8, 9, false, dest.ISUF, "Inscrição na SUFRAMA");
    if (Opcoes().ConferirInscricaoEstadual && !Trim(dest.ISUF).isEmpty() && !ValidarSUFRAMA(Trim(dest.ISUF)))
        g.Alerta("E18", "ISUF", "Inscrição na SUFRAMA");
    g.Campo(tcTexto, "E18a", "IM", 1, 15, false, dest.IM, "Inscrição Municipal");
    g.Campo(tcTexto, "E19", "email", 1, 60, false, dest.email, "Endereço de E-mail");
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarEnderDest(QString& UF) {
    namespace impl = KitNFe_XmlWriter_Participantes_impl;
    const TEnderDest& ender = FNFe.dest.enderDest;
    impl::TGrupo g(*this, "enderDest");
    impl::EscreverEndereco(*this, g, 'E', 6, false, impl::EnderecoDe(ender), ender.cPais, UF);
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarRetirada() {
    return KitNFe_XmlWriter_Participantes_impl::GerarLocal(*this, "retirada", 'F', FNFe.retirada);
}

TKitXmlElement TNFeXmlWriter::GerarEntrega() {
    return KitNFe_XmlWriter_Participantes_impl::GerarLocal(*this, "entrega", 'G', FNFe.entrega);
}

TKitXmlElementos TNFeXmlWriter::GerarAutXML() {
    namespace impl = KitNFe_XmlWriter_Participantes_impl;
    const TautXMLCollection& autorizados = FNFe.autXML;
    TKitXmlElementos r;
    r.reserve(autorizados.Count());
    for (int i = 0; i < autorizados.Count(); ++i) {
        impl::TGrupo g(*this, "autXML");
        g.Anexar(AdicionarCNPJCPF(QStringLiteral("G51"), QStringLiteral("G52"), true, true, autorizados[i].CNPJCPF));
        r.append(g.Elemento);
    }
    AlertarOcorrencias(QStringLiteral("G50"), QStringLiteral("autXML"), autorizados.Count(), 10, QString());
    return r;
}

TKitXmlElement TNFeXmlWriter::GerarAgropecuario() {
    namespace impl = KitNFe_XmlWriter_Participantes_impl;
    const Tagropecuario& agro = FNFe.agropecuario;
    if (agro.defensivo.Count() > 0) {
        impl::TGrupo g(*this, "agropecuario");
        for (const TKitXmlElement& e : GerarDefensivo()) g.Anexar(e);
        return g.Elemento;
    }
    const TguiaTransito& guia = agro.guiaTransito;
    if (guia.tpGuia == TtpGuia::Nenhum) return {};
    impl::TGrupo g(*this, "agropecuario");
    impl::TGrupo guiaTransito(*this, "guiaTransito");
    guiaTransito.Campo(tcTexto, "ZF06", "tpGuia", 0, 1, true, tpGuiaToStr(guia.tpGuia));
    guiaTransito.Campo(tcTexto, "ZF05", "UFGuia", 0, 2, true, guia.UFGuia);
    guiaTransito.Campo(tcTexto, "ZF07", "serieGuia", 1, 9, false, guia.serieGuia);
    guiaTransito.Campo(tcInteiro, "ZF08", "nGuia", 1, 9, true, guia.nGuia);
    g.Anexar(guiaTransito.Elemento);
    return g.Elemento;
}

TKitXmlElementos TNFeXmlWriter::GerarDefensivo() {
    namespace impl = KitNFe_XmlWriter_Participantes_impl;
    const TdefensivoCollection& defensivos = FNFe.agropecuario.defensivo;
    TKitXmlElementos r;
    r.reserve(defensivos.Count());
    for (int i = 0; i < defensivos.Count(); ++i) {
        impl::TGrupo g(*this, "defensivo");
        g.Campo(tcTexto, "ZF03", "nReceituario", 1, 30, true, defensivos[i].nReceituario);
        g.Campo(tcTexto, "ZF03a", "CPFRespTec", 1, 11, true, defensivos[i].CPFRespTec);
        r.append(g.Elemento);
    }
    AlertarOcorrencias(QStringLiteral("ZF02"), QStringLiteral("defensivo"), defensivos.Count(), 20, QString());
    return r;
}

void TNFeXmlWriter::AjustarExterior(int cPais, int& cMun, QString& xMun, QString& UF) {
    namespace impl = KitNFe_XmlWriter_Participantes_impl;
    const QString exterior = QStringLiteral("EXTERIOR");
    if (cPais != impl::CodigoPaisBrasil) {
        cMun = impl::CodigoMunicipioExterior;
        xMun = exterior;
        UF = QStringLiteral("EX");
    }
    if (!Opcoes().NormatizarMunicipios) return;
    const QString& pasta = Opcoes().PathArquivoMunicipios;
    if (cMun == 0 && xMun != exterior)
        cMun = ObterCodigoMunicipio(xMun, UF, pasta);
    else if (Trim(xMun).isEmpty() && cMun != impl::CodigoMunicipioExterior)
        ObterMunicipioPorCodigo(cMun, UF, pasta, xMun, true);
}
