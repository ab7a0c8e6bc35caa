/*
 * Turns the items of the note held in FNFe into XML elements, one det per item, in the order in
 * which the fields and groups are appended. GerarDet drives the work: for each item it calls
 * GerarProd, then GerarImposto, then adds the remaining fields, and GerarProd in turn calls the
 * helpers that build the repeated and special product groups. A TGrupo wraps one element and
 * passes its fields through the writer. The layout version in FNFe.infNFe.versao decides which
 * fields, tag names and limits apply. The checks here do not stop the writing: a bad value still
 * goes into its element and an alert is registered beside it. GerarProd also writes back to the
 * model, so building the XML can change the note.
 */
#include "KitNFe.XmlWriter.Comum.h"
#include "KitNFe.XmlWriter.h"

#include "KitDFeUtil.h"
#include "KitNFe.Classes.h"

#include <Currency.h>
#include <SysUtils.h>
#include <ztFunc.h>

#include <charconv>

namespace KitNFe_XmlWriter_Itens_impl {

using namespace KitNFe_XmlWriter_Comum;

QString DescNumeroItem() { return QStringLiteral("Numero do item"); }
QString DescDrawback() { return QStringLiteral("Número do Drawback"); }
QString DescUFCons() { return QStringLiteral("Sigla da UF de consumo"); }

// A text, an amount, an int or a double as it is (the writer reads them in
// place), the rest (TDateTime, enumerations) through the type registry.
template <class T>
decltype(auto) ComoValor(const T& Valor) {
    // The branches return different types, a reference in the first and a QVariant by value in the
    // other. This compiles only because if constexpr discards the branch not taken before the
    // return type is deduced. The reference points at the caller's value, so it must be used
    // within the same call.
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, Currency> || std::is_same_v<T, double> ||
                  std::is_same_v<T, int>)
        return (Valor);
    else
        return QVariant::fromValue(Valor);
}

// A tag's name or ID, a literal whose length is known where it is written
// (an item has dozens of fields: no strlen for each).
struct TLiteral {
    // N counts the terminating zero, hence N - 1: "nDraw" is a char[6] and gives a view of 5
    // characters. The constructor is implicit so that callers can pass plain literals. It takes an
    // array, so a const char* does not convert.
    template <size_t N>
    constexpr TLiteral(const char (&Texto)[N]) : Vista(Texto, N - 1) {}
    // Owns nothing: it stays valid because a string literal lives as long as the program. A local
    // char array would also convert, but must outlive the view.
    QLatin1StringView Vista;
};

// One group element and the fields added to it, in the order added.
struct TGrupo {
    // The element is created right here, so functions that may have nothing to write test their
    // values and return before they construct a TGrupo.
    TGrupo(TNFeXmlWriter& W, const QString& Nome) : Writer(W), Elemento(W.CriarElemento(Nome)) {}

    // Ocorrencias is 1 for a required field and 0 for an optional one. Tipo, Min and Max go to the
    // writer unchanged.
    template <class T>
    void Campo(TKitTipoCampo Tipo, TLiteral ID, TLiteral TAG, int Min, int Max, int Ocorrencias, const T& Valor,
               const QString& Descricao = QString()) {
        // Appending at once makes the order of the Campo calls the order of the tags in the XML,
        // so moving a call moves the tag.
        Elemento.AppendChild(
            Writer.AdicionarCampo(Tipo, ID.Vista, TAG.Vista, Min, Max, Ocorrencias, ComoValor(Valor), Descricao));
    }
    // Filho may be a default-constructed element: GerarCIDE, GerarVeicProd, GerarComb and others
    // return {} when they have nothing to write, and their callers pass that on without a test.
    void Anexar(TKitXmlElement Filho) { Elemento.AppendChild(Filho); }
    void Anexar(const TKitXmlElementos& Filhos) {
        for (const TKitXmlElement& f : Filhos) Elemento.AppendChild(f);
    }
    // The literals become QStrings only when an alert is really raised, so a field without one
    // does not pay for the conversion.
    void Alertar(TLiteral ID, TLiteral TAG, const QString& Mensagem, const QString& Descricao) {
        Writer.RegistrarAlerta(ID.Vista.toString(), TAG.Vista.toString(), Mensagem, Descricao);
    }

    // A reference, so a group must not outlive the writer that made it.
    TNFeXmlWriter& Writer;
    // Callers copy it into their result or parent after the last field has been added.
    TKitXmlElement Elemento;
};

// ---- GTIN

// Prefixes the GS1 standard has not assigned to any member organisation or
// application (restricted-circulation ranges count as assigned).
struct TFaixaPrefixo {
    // Both ends are inclusive, so a single prefix is written with the same number twice, as in
    // {384, 384}.
    int Inicio, Fim;
};
// The search reads the whole table, so it does not depend on the order. A prefix in none of the
// ranges counts as assigned, so leaving one out makes the check more lenient.
constexpr TFaixaPrefixo PrefixosNaoAtribuidos[] = {
    {140, 199}, {381, 382}, {384, 384}, {386, 386}, {388, 388}, {391, 399}, {441, 449}, {472, 473}, {510, 519},
    {522, 527}, {532, 534}, {536, 538}, {550, 559}, {561, 568}, {580, 589}, {591, 593}, {595, 598}, {602, 602},
    {610, 610}, {612, 612}, {614, 614}, {633, 639}, {650, 679}, {682, 689}, {710, 728}, {747, 749}, {751, 753},
    {756, 758}, {772, 772}, {774, 774}, {776, 776}, {781, 783}, {785, 785}, {787, 788}, {791, 799}, {851, 857},
    {861, 864}, {866, 866}, {882, 882}, {886, 887}, {889, 889}, {891, 892}, {895, 895}, {897, 898}, {920, 929},
    {953, 954}, {956, 957}, {959, 959}, {970, 976}, {985, 989},
};

// 789 falls between {787, 788} and {791, 799}, matches nothing and is accepted; 788 matches the
// first of these and is refused.
bool PrefixoGS1Atribuido(int Prefixo) {
    for (const TFaixaPrefixo& f : PrefixosNaoAtribuidos)
        if (Prefixo >= f.Inicio && Prefixo <= f.Fim) return false;
    return true;
}

// The GS1 prefix: the first three digits of a GTIN-8 or GTIN-13; a GTIN-12
// reads as its GTIN-13 (a zero in front), a GTIN-14 without its packaging
// indicator.
int PrefixoGS1(const QString& Codigo) {
    // With the zero in front, the first three digits are 0 and the code's own first two, so as a
    // number the two digits are enough: 614... reads as 061, that is 61, not 614. The result is at
    // most 99, below the lowest range in the table, so a 12-digit code cannot fail the prefix
    // test.
    if (Codigo.size() == 12) return QStringView(Codigo).left(2).toInt();
    // Position 0 is the packaging indicator: 1789... gives 789.
    if (Codigo.size() == 14) return QStringView(Codigo).mid(1, 3).toInt();
    return QStringView(Codigo).left(3).toInt();
}

// Weights 3 and 1 alternate from the digit left of the check digit.
bool DigitoGTINConfere(const QString& Codigo) {
    // Needs a non-empty code made of digits only, since back() and the subtraction of '0' assume
    // both. ErroGTIN makes sure of this before calling. For 12345670 the sum from right to left is
    // 21 + 6 + 15 + 4 + 9 + 2 + 3 = 60, so the expected check digit is 0 and the code passes.
    int soma = 0;
    int peso = 3;
    // Starts at size - 2 to leave out the check digit itself. Going from the right lets one loop
    // serve all four lengths, because the weights are fixed from that end.
    for (qsizetype i = Codigo.size() - 2; i >= 0; --i) {
        soma += (Codigo[i].unicode() - '0') * peso;
        // Swaps the weights: 4 - 3 = 1 and 4 - 1 = 3.
        peso = 4 - peso;
    }
    // The outer % 10 matters when the sum is a multiple of ten: 10 - 0 would give 10, which no
    // digit can equal, and the remainder turns it into 0.
    return (10 - soma % 10) % 10 == Codigo.back().unicode() - '0';
}

// The message of the first GTIN rule the code breaks; empty when it passes.
QString ErroGTIN(const QString& Codigo) {
    // The tests run from the most basic to the most specific, and the later ones rely on the
    // earlier ones. A character dropped by SomenteNumeros shows as a difference in length. An
    // empty code passes this test, 0 against 0, and is caught by the length test.
    if (SomenteNumeros(Codigo).size() != Codigo.size())
        return QStringLiteral("Código GTIN inválido, o código GTIN deve conter somente números.");
    const qsizetype n = Codigo.size();
    if (n != 8 && n != 12 && n != 13 && n != 14)
        return QStringLiteral("Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres.");
    // Must stay after the digit and length tests, which give it the input it assumes.
    if (!DigitoGTINConfere(Codigo)) return QStringLiteral("Código GTIN inválido.");
    const int prefixo = PrefixoGS1(Codigo);
    // For a code whose prefix is 140 the message names 140 and then the full code. The number is
    // filled in first, so the code takes the remaining place marker.
    if (!PrefixoGS1Atribuido(prefixo))
        return QStringLiteral("Prefixo \"%1\" do GTIN \"%2\" informado inválido").arg(prefixo).arg(Codigo);
    return QString();
}

// One source for the text that CodigoBarras writes and CampoGTIN recognises. If the two differed,
// the marker itself would be checked as a barcode and raise an alert for its letters.
QString SemGTIN() { return QStringLiteral("SEM GTIN"); }

// From layout 4.00 an empty barcode of a note issued after 1 December 2018
// is written "SEM GTIN". Handed out by reference, the value or a literal's
// text (which counts no references): no copy per item.
const QString& CodigoBarras(const QString& Valor, const TNFe& NFe) {
    // The value is midnight at the start of that day and the comparison below is strict: a note
    // stamped exactly 00:00 keeps its empty code, while one issued at 10:00 on the same day gets
    // the marker.
    static const TDateTime semGTINDesde = EncodeDate(2018, 12, 1);
    // Static because the function returns a reference to it; a local string would be gone by the
    // time the caller read it.
    static const QString semGTIN = SemGTIN();
    // A code of blanks alone counts as empty. All three conditions must hold, otherwise the value
    // goes back exactly as given, blanks included.
    if (DesdeVersao(NFe.infNFe.versao, 4.00) && QStringView(Valor).trimmed().isEmpty() && NFe.ide.dhEmi > semGTINDesde)
        return semGTIN;
    return Valor;
}

// Shared by cEAN and cEANTrib. The field is added first and checked afterwards, so an invalid code
// is still written and the alert only accompanies it.
void CampoGTIN(TGrupo& G, TLiteral ID, TLiteral TAG, const QString& Valor, const QString& Descricao) {
    G.Campo(tcTexto, ID, TAG, 0, 14, 1, Valor, Descricao);
    const QStringView aparado = QStringView(Valor).trimmed();
    // A blank code and the marker are both acceptable content, so neither reaches the digit rules,
    // which would reject them.
    if (aparado.isEmpty() || aparado == SemGTIN()) return;
    // The check sees the trimmed text, while the field above received the value as it stands.
    // Blanks around a good code therefore raise no alert here.
    const QString erro = ErroGTIN(aparado.toString());
    if (!erro.isEmpty()) G.Alertar(ID, TAG, erro, Descricao);
}

// SEFAZ rejects an NFC-e in homologation unless its first item says so. By
// reference, as CodigoBarras.
const QString& DescricaoProduto(const TProd& Prod, const TNFe& NFe) {
    // Static for the same reason as semGTIN: the caller keeps a reference to it.
    static const QString homologacao =
        QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    // The first item is told by its own number, not by its place in the list. An item numbered 2
    // keeps its description even when it is written first.
    if (Prod.nItem == 1 && NFe.ide.mod == 65 && NFe.ide.tpAmb == taHomologacao) return homologacao;
    return Prod.xProd;
}

// The model keeps what was written; most often it is the model's own text,
// which needs no assignment (and no count of its references).
void Manter(QString& Modelo, const QString& Escrito) {
    // Compares the buffer and the length, not the characters. Equal text in another buffer is
    // therefore assigned again, which costs a little but leaves the same content. When both are
    // the same string, nothing is touched.
    if (Modelo.constData() != Escrito.constData() || Modelo.size() != Escrito.size()) Modelo = Escrito;
}

// ---- Repeated groups of prod

void AlertarSeInvalido(TGrupo& G, bool Valido, TLiteral ID, TLiteral TAG, const QString& Descricao) {
    // Makes no exception for empty text. Most optional fields are therefore tested for content by
    // the caller first, so that leaving them out is not reported as invalid content.
    if (!Valido) G.Alertar(ID, TAG, MsgConteudoInvalido(), Descricao);
}

// Returns bare NVE fields rather than a group, since the tag repeats directly inside prod. That is
// why it calls the writer itself instead of going through a TGrupo.
TKitXmlElementos GerarNVE(TNFeXmlWriter& W, const TProd& Prod) {
    const QString descricao = QStringLiteral("Nomenclatura de Valor Aduaneiro e Estatística");
    TKitXmlElementos r;
    for (int i = 0; i < Prod.NVE.Count(); ++i) {
        const QString& nve = Prod.NVE[i].NVE;
        r.append(W.AdicionarCampo(tcTexto, QStringLiteral("I05a"), QStringLiteral("NVE"), 6, 6, 0, nve, descricao));
        if (!ValidarNVE(nve))
            W.RegistrarAlerta(QStringLiteral("I05a"), QStringLiteral("NVE"), MsgConteudoInvalido(), descricao);
    }
    // The loop does not stop at the limit: a ninth entry is written too, and the full count goes
    // to AlertarOcorrencias along with the maximum of 8. The other repeated groups work in the
    // same way with their own maximums.
    W.AlertarOcorrencias(QStringLiteral("I05a"), QStringLiteral("NVE"), Prod.NVE.Count(), 8, DescNumeroItem());
    return r;
}

// Used both for additions (I29a) and for export details (I51), which share the tag and the rules
// but not the ID.
void CampoDrawback(TGrupo& G, TLiteral ID, const QString& nDraw) {
    G.Campo(tcTexto, ID, "nDraw", 9, 20, 0, nDraw, DescDrawback());
    // The number is optional, so blank text skips the check. The check gets the trimmed number,
    // the field the original one.
    if (!nDraw.trimmed().isEmpty())
        AlertarSeInvalido(G, ValidarNumeroDrawback(nDraw.trimmed()), ID, "nDraw", DescDrawback());
}

// Called once for each DI, so the limit of 999 applies to the additions of one import declaration,
// not to the whole item.
TKitXmlElementos GerarAdi(TNFeXmlWriter& W, const TDICollectionItem& DI) {
    TKitXmlElementos r;
    for (int i = 0; i < DI.adi.Count(); ++i) {
        const TAdiCollectionItem& adi = DI.adi[i];
        TGrupo g(W, QStringLiteral("adi"));
        g.Campo(tcInteiro, "I26", "nAdicao", 1, 3, 0, adi.nAdicao, QStringLiteral("Numero da Adição"));
        g.Campo(tcInteiro, "I27", "nSeqAdic", 1, 3, 1, adi.nSeqAdic,
                QStringLiteral("Numero seqüencial do item dentro da adição"));
        g.Campo(tcTexto, "I28", "cFabricante", 1, 60, 1, adi.cFabricante, QStringLiteral("Fabricante"));
        g.Campo(tcDecimal2, "I29", "vDescDI", 0, 15, 0, adi.vDescDI,
                QStringLiteral("Valor do desconto do item da DI – adição"));
        CampoDrawback(g, "I29a", adi.nDraw);
        r.append(g.Elemento);
    }
    W.AlertarOcorrencias(QStringLiteral("I25"), QStringLiteral("adi"), DI.adi.Count(), 999, DescNumeroItem());
    return r;
}

TKitXmlElementos GerarDI(TNFeXmlWriter& W, const TProd& Prod) {
    const bool v300 = DesdeVersao(W.NFe().infNFe.versao, 3.00);
    TKitXmlElementos r;
    for (int i = 0; i < Prod.DI.Count(); ++i) {
        const TDICollectionItem& di = Prod.DI[i];
        TGrupo g(W, QStringLiteral("DI"));
        const QString descDI = QStringLiteral("Numero do Documento de Importação DI/DSI/DA");
        g.Campo(tcTexto, "I19", "nDI", 1, 15, 1, di.nDI, descDI);
        // Either form of the number is enough; the alert is raised only when both checks refuse
        // it. The field is required, so an empty number is checked too.
        AlertarSeInvalido(g, ValidarNumeroDI12(di.nDI) || ValidarNumeroDIComDigito(di.nDI), "I19", "nDI", descDI);
        g.Campo(tcData, "I20", "dDI", 10, 10, 1, di.dDI, QStringLiteral("Data de registro da DI/DSI/DA"));
        g.Campo(tcTexto, "I21", "xLocDesemb", 1, 60, 1, di.xLocDesemb, QStringLiteral("Local de Desembaraço"));
        const QString descUF = QStringLiteral("Sigla da UF onde ocorreu o Desembaraço Aduaneiro");
        g.Campo(tcTexto, "I22", "UFDesemb", 2, 2, 1, di.UFDesemb, descUF);
        AlertarSeInvalido(g, ValidarSiglaUF(di.UFDesemb), "I22", "UFDesemb", descUF);
        g.Campo(tcData, "I23", "dDesemb", 10, 10, 1, di.dDesemb, QStringLiteral("Data do Desembaraço Aduaneiro"));
        if (v300) {
            // Kept in a variable because it serves twice: as the content of tpViaTransp and to
            // decide whether vAFRMM is required. With "1" the amount is required even at zero;
            // with any other code it is optional.
            const QString via = tpViaTranspToStr(di.tpViaTransp);
            g.Campo(tcTexto, "I23a", "tpViaTransp", 2, 2, 1, via, QStringLiteral("Via de Transporte Internacional"));
            // The AFRMM tax is due on maritime freight only.
            g.Campo(tcDecimal2, "I23b", "vAFRMM", 0, 15, via == u"1" ? 1 : 0, di.vAFRMM,
                    QStringLiteral("Valor da AFRMM"));
            g.Campo(tcTexto, "I23c", "tpIntermedio", 1, 1, 1, tpIntermedioToStr(di.tpIntermedio),
                    QStringLiteral("Forma de Importação"));
            // The writer builds this element itself, as it can be one of two documents with
            // separate IDs, so it is attached directly and not through Campo.
            g.Anexar(W.AdicionarCNPJCPF(QStringLiteral("I23d"), QStringLiteral("I23d1"), true, false, di.CNPJCPF));
            g.Campo(tcTexto, "I23e", "UFTerceiro", 2, 2, 0, di.UFTerceiro, QStringLiteral("Sigla da UF"));
            // UFTerceiro is optional, so it is checked only when filled, unlike UFDesemb above.
            // The test does not trim: text made of blanks still goes to the check.
            if (!di.UFTerceiro.isEmpty())
                AlertarSeInvalido(g, ValidarSiglaUF(di.UFTerceiro), "I23e", "UFTerceiro",
                                  QStringLiteral("Sigla da UF"));
        }
        g.Campo(tcTexto, "I24", "cExportador", 1, 60, 1, di.cExportador, QStringLiteral("Código do exportador"));
        // The additions follow cExportador inside the same DI, so this call has to stay after it.
        g.Anexar(GerarAdi(W, di));
        r.append(g.Elemento);
    }
    W.AlertarOcorrencias(QStringLiteral("I18"), QStringLiteral("DI"), Prod.DI.Count(), 100, DescNumeroItem());
    return r;
}

// The key is written as its letters and digits, as the other key fields: an
// alphanumeric CNPJ makes a valid key, and the key check rejects the rest.
TKitXmlElementos GerarDetExport(TNFeXmlWriter& W, const TProd& Prod) {
    TKitXmlElementos r;
    for (int i = 0; i < Prod.detExport.Count(); ++i) {
        const TdetExportCollectionItem& exp = Prod.detExport[i];
        TGrupo g(W, QStringLiteral("detExport"));
        CampoDrawback(g, "I51", exp.nDraw);
        // Either field is enough to open exportInd, and then nRE, chNFe and qExport are all
        // written as required. A quantity alone does not open the group.
        if (!exp.nRE.isEmpty() || !exp.chNFe.isEmpty()) {
            TGrupo ind(W, QStringLiteral("exportInd"));
            const QString descRE = QStringLiteral("Número do Registro de Exportação");
            ind.Campo(tcTexto, "I53", "nRE", 12, 12, 1, exp.nRE, descRE);
            AlertarSeInvalido(ind, ValidarNumeroRE(exp.nRE), "I53", "nRE", descRE);
            const QString descChave = QStringLiteral("Chave de acesso das NF-e referenciadas");
            // The cleaned key is used for the empty test, the field and the check alike, so a key
            // typed with separators is judged by what is really written.
            const QString chave = CaracteresChave(exp.chNFe);
            // The key field takes one or more characters: an empty key fails
            // as a digits field does, before its required-field alert.
            if (chave.isEmpty()) ind.Alertar("I54", "chNFe", MsgConteudoInvalido(), descChave);
            ind.Campo(tcTexto, "I54", "chNFe", 44, 44, 1, chave, descChave);
            AlertarSeInvalido(ind, ValidarChaveDFe(chave), "I54", "chNFe", descChave);
            ind.Campo(tcDecimal4, "I55", "qExport", 0, 15, 1, exp.qExport, QStringLiteral("Qtde Exportada"));
            // Attached to detExport only once its own fields are complete, which also places it
            // after nDraw.
            g.Anexar(ind.Elemento);
        }
        r.append(g.Elemento);
    }
    W.AlertarOcorrencias(QStringLiteral("I50"), QStringLiteral("detExport"), Prod.detExport.Count(), 500,
                         DescNumeroItem());
    return r;
}

// GerarProd calls this from layout 4.00 on. Below that, the same lot data (nLote, qLote, dFab,
// dVal) is written by GerarMed inside med.
TKitXmlElementos GerarRastro(TNFeXmlWriter& W, const TProd& Prod) {
    TKitXmlElementos r;
    for (int i = 0; i < Prod.rastro.Count(); ++i) {
        const TRastroCollectionItem& lote = Prod.rastro[i];
        TGrupo g(W, QStringLiteral("rastro"));
        g.Campo(tcTexto, "I81", "nLote", 1, 20, 1, lote.nLote, QStringLiteral("Número do Lote do medicamento"));
        g.Campo(tcDecimal3, "I82", "qLote", 0, 11, 1, lote.qLote,
                QStringLiteral("Quantidade de produto no Lote do medicamento"));
        g.Campo(tcData, "I83", "dFab", 10, 10, 1, lote.dFab, QStringLiteral("Data de fabricação"));
        g.Campo(tcData, "I84", "dVal", 10, 10, 1, lote.dVal, QStringLiteral("Data de validade"));
        g.Campo(tcTexto, "I85", "cAgreg", 1, 20, 0, lote.cAgreg, QStringLiteral("Código de Agregação"));
        r.append(g.Elemento);
    }
    W.AlertarOcorrencias(QStringLiteral("I80"), QStringLiteral("rastro"), Prod.rastro.Count(), 500, DescNumeroItem());
    return r;
}

// ---- Groups of comb

TKitXmlElement GerarCIDE(TNFeXmlWriter& W, const TCIDE& CIDE) {
    // One positive value is enough to write the group, and then all three fields go out as
    // required: with only vCIDE at 0.01, the base and the rate are still written as zero. Negative
    // values count as absent.
    if (CIDE.qBCProd <= 0 && CIDE.vAliqProd <= 0 && CIDE.vCIDE <= 0) return {};
    TGrupo g(W, QStringLiteral("CIDE"));
    g.Campo(tcDecimal4, "L106", "qBCProd", 1, 16, 1, CIDE.qBCProd, QStringLiteral("BC da CIDE"));
    g.Campo(tcDecimal4, "L107", "vAliqProd", 1, 15, 1, CIDE.vAliqProd, QStringLiteral("Valor da alíquota (em reais)"));
    g.Campo(tcDecimal2, "L108", "vCIDE", 1, 15, 1, CIDE.vCIDE, QStringLiteral("Valor da CIDE"));
    return g.Elemento;
}

// Does not test whether there is anything to write: GerarComb calls it only when nBico is above
// zero.
TKitXmlElement GerarEncerrante(TNFeXmlWriter& W, const Tencerrante& Enc) {
    TGrupo g(W, QStringLiteral("encerrante"));
    g.Campo(tcInteiro, "LA12", "nBico", 1, 3, 1, Enc.nBico, QStringLiteral("Número de identificação do bico"));
    g.Campo(tcInteiro, "LA13", "nBomba", 1, 3, 0, Enc.nBomba, QStringLiteral("Número de identificação da bomba"));
    g.Campo(tcInteiro, "LA14", "nTanque", 1, 3, 1, Enc.nTanque, QStringLiteral("Número de identificação do tanque"));
    g.Campo(tcDecimal3, "LA15", "vEncIni", 1, 15, 1, Enc.vEncIni,
            QStringLiteral("Valor do Encerrante no início do abastecimento"));
    g.Campo(tcDecimal3, "LA16", "vEncFin", 1, 15, 1, Enc.vEncFin,
            QStringLiteral("Valor do Encerrante no final do abastecimento"));
    return g.Elemento;
}

// The fields here carry no description, so the default empty text goes to the writer, and the
// occurrence alert below passes an empty one as well.
TKitXmlElementos GerarOrigComb(TNFeXmlWriter& W, const TComb& Comb) {
    TKitXmlElementos r;
    for (int i = 0; i < Comb.origComb.Count(); ++i) {
        const TorigCombCollectionItem& orig = Comb.origComb[i];
        TGrupo g(W, QStringLiteral("origComb"));
        g.Campo(tcTexto, "LA19", "indImport", 1, 1, 1, indImportToStr(orig.indImport));
        g.Campo(tcInteiro, "LA20", "cUFOrig", 2, 2, 1, orig.cUFOrig);
        g.Campo(tcDecimal4, "LA21", "pOrig", 1, 7, 1, orig.pOrig);
        r.append(g.Elemento);
    }
    W.AlertarOcorrencias(QStringLiteral("LA18"), QStringLiteral("origComb"), Comb.origComb.Count(), 30, QString());
    return r;
}

// Unlike GerarICMSInter and GerarICMSCons, this has no test for zero values: in the older form the
// group is written whenever comb is, with its four fields required.
TKitXmlElement GerarICMSComb(TNFeXmlWriter& W, const TICMSComb& ICMS) {
    TGrupo g(W, QStringLiteral("ICMSComb"));
    g.Campo(tcDecimal2, "L110", "vBCICMS", 1, 15, 1, ICMS.vBCICMS, QStringLiteral("BC do ICMS"));
    g.Campo(tcDecimal2, "L111", "vICMS", 1, 15, 1, ICMS.vICMS, QStringLiteral("Valor do ICMS"));
    g.Campo(tcDecimal2, "L112", "vBCICMSST", 1, 15, 1, ICMS.vBCICMSST, QStringLiteral("BC do ICMS ST retido"));
    g.Campo(tcDecimal2, "L113", "vICMSST", 1, 15, 1, ICMS.vICMSST,
            QStringLiteral("Valor do ICMS Substituição Tributaria"));
    return g.Elemento;
}

TKitXmlElement GerarICMSInter(TNFeXmlWriter& W, const TICMSInter& ICMS) {
    // The group is left out only when both amounts are zero or less; one positive amount brings
    // the other along as a required field.
    if (ICMS.vBCICMSSTDest <= 0 && ICMS.vICMSSTDest <= 0) return {};
    TGrupo g(W, QStringLiteral("ICMSInter"));
    g.Campo(tcDecimal2, "L115", "vBCICMSSTDest", 1, 15, 1, ICMS.vBCICMSSTDest,
            QStringLiteral("BC do ICMS ST da UF de destino"));
    g.Campo(tcDecimal2, "L116", "vICMSSTDest", 1, 15, 1, ICMS.vICMSSTDest,
            QStringLiteral("Valor do ICMS Substituição Tributaria da UF de Destino"));
    return g.Elemento;
}

// Serves both forms of comb: in the current one the field sits directly in comb, in the older one
// inside ICMSCons. It is required in both, so an empty state is checked too.
void CampoUFCons(TGrupo& G, const QString& UFCons) {
    G.Campo(tcTexto, "L120", "UFCons", 2, 2, 1, UFCons, DescUFCons());
    AlertarSeInvalido(G, ValidarSiglaUF(UFCons), "L120", "UFCons", DescUFCons());
}

TKitXmlElement GerarICMSCons(TNFeXmlWriter& W, const TICMSCons& ICMS) {
    // A filled UFCons is enough to write the group, even with both amounts at zero.
    if (ICMS.vBCICMSSTCons <= 0 && ICMS.vICMSSTCons <= 0 && ICMS.UFCons.isEmpty()) return {};
    TGrupo g(W, QStringLiteral("ICMSCons"));
    g.Campo(tcDecimal2, "L118", "vBCICMSSTCons", 1, 15, 1, ICMS.vBCICMSSTCons,
            QStringLiteral("Valor do ICMS ST da UF de consumo"));
    g.Campo(tcDecimal2, "L119", "vICMSSTCons", 1, 15, 1, ICMS.vICMSSTCons,
            QStringLiteral("Valor do ICMS Substituição Tributaria da UF de Consumo"));
    CampoUFCons(g, ICMS.UFCons);
    return g.Elemento;
}

// Below layout 2.00 a fuel with ICMS values of its own keeps the older form.
bool FormaAtualComb(const TComb& Comb, double Versao) {
    // Decides which branch GerarComb takes. From 2.00 the ICMS amounts are not even looked at, so
    // filled ones are not written there.
    if (DesdeVersao(Versao, 2.00)) return true;
    // Only amounts are listed. A note below 2.00 with nothing but ICMSCons.UFCons filled therefore
    // still counts as the current form, and its ICMSCons is not written.
    const Currency valores[] = {Comb.ICMSComb.vBCICMS,       Comb.ICMSComb.vICMS,          Comb.ICMSComb.vBCICMSST,
                                Comb.ICMSComb.vICMSST,       Comb.ICMSInter.vBCICMSSTDest, Comb.ICMSInter.vICMSSTDest,
                                Comb.ICMSCons.vBCICMSSTCons, Comb.ICMSCons.vICMSSTCons};
    // In layout 1.10, vICMS at 5.00 is enough to return false and choose the older form; with all
    // eight amounts at zero the result is true.
    for (const Currency& v : valores)
        if (v > 0) return false;
    return true;
}

// Liquefied petroleum gas: a share of exactly 100% is written with two places,
// any other share is required with four.
void CampoPercentualGLP(TGrupo& G, TLiteral ID, TLiteral TAG, Currency Valor, const QString& Descricao) {
    // Comparing for equality is reliable because Currency is a fixed-point type with four
    // decimals: 99.9999 is distinct from 100, with no binary rounding in between. A share of
    // exactly 100 is also passed as optional, any other as required.
    if (Valor == Currency(100))
        G.Campo(tcDecimal2, ID, TAG, 1, 7, 0, Valor, Descricao);
    else
        G.Campo(tcDecimal4, ID, TAG, 1, 7, 1, Valor, Descricao);
}

// The one product code for which GerarComb writes the shares pGLP, pGNn and pGNi and the amount
// vPart.
constexpr int cProdANPGLP = 210203001;

}  // namespace KitNFe_XmlWriter_Itens_impl

TKitXmlElementos TNFeXmlWriter::GerarDet() {
    namespace impl = KitNFe_XmlWriter_Itens_impl;
    // A reference into the live note, not a copy: GerarProd may assign fields of these same items
    // during the loop, but nothing here adds or removes items.
    const TDetCollection& itens = FNFe.det;
    TKitXmlElementos r;
    r.reserve(itens.Count());
    for (int i = 0; i < itens.Count(); ++i) {
        const TDetCollectionItem& item = itens[i];
        impl::TGrupo det(*this, QStringLiteral("det"));
        // Sixteen characters are ample for a 32-bit int, which needs at most eleven with its sign,
        // so the conversion cannot run out of room.
        char numero[16];
        // to_chars writes no terminating zero, so the returned pointer is the only mark of where
        // the number ends. For item 12 the view below covers two characters.
        const char* fim = std::to_chars(numero, numero + sizeof numero, item.prod.nItem).ptr;
        det.Elemento.SetAttribute(QLatin1StringView("nItem"), QLatin1StringView(numero, fim));
        // The product group comes before the taxes, and from here on the calls follow the order of
        // the tags inside det.
        det.Anexar(GerarProd(item));
        det.Anexar(GerarImposto(item));
        // The group for returned goods is requested only for a positive percentage, so zero leaves
        // it out.
        if (item.pDevol > 0) det.Anexar(GerarImpostoDevol(item));
        det.Campo(tcTexto, "V01", "infAdProd", 1, 500, 0, item.infAdProd,
                  QStringLiteral("Informações adicionais do Produto"));
        det.Anexar(GerarObsItem(item));
        det.Campo(tcDecimal2, "V01", "vItem", 1, 15, 0, item.vItem, QStringLiteral("Valor total do Item"));
        det.Anexar(GerarDFeReferenciado(item));
        r.append(det.Elemento);
    }
    // Checked once after the loop against the number of items, not against the highest nItem.
    // Items past 990 are still written.
    AlertarOcorrencias(QStringLiteral("H02"), QStringLiteral("nItem"), itens.Count(), 990, impl::DescNumeroItem());
    return r;
}

// cEAN, cEANTrib and xProd are written as the rules make them, and the model
// keeps what was written.
TKitXmlElement TNFeXmlWriter::GerarProd(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Itens_impl;
    const TProd& prod = Item.prod;
    const double versao = FNFe.infNFe.versao;
    const bool v200 = impl::DesdeVersao(versao, 2.00);
    const bool v400 = impl::DesdeVersao(versao, 4.00);
    // These three are references to the item's own text or to a static string, and the fields
    // further down read them. They must be taken before the model is updated, since they decide
    // what is stored in it.
    const QString& cEAN = impl::CodigoBarras(prod.cEAN, FNFe);
    const QString& cEANTrib = impl::CodigoBarras(prod.cEANTrib, FNFe);
    const QString& xProd = impl::DescricaoProduto(prod, FNFe);
    // The item written is the model's own (or none): these assign each field
    // its own value or a literal's, which leaves the references above good.
    if (TDetCollectionItem* doModelo = impl::ItemDoModelo(FNFe, Item)) {
        // When ItemDoModelo yields no item, nothing is stored, but the XML still receives the
        // adjusted texts through the references.
        impl::Manter(doModelo->prod.cEAN, cEAN);
        impl::Manter(doModelo->prod.cEANTrib, cEANTrib);
        impl::Manter(doModelo->prod.xProd, xProd);
    }

    impl::TGrupo g(*this, QStringLiteral("prod"));
    g.Campo(tcTexto, "I02", "cProd", 1, 60, 1, prod.cProd, QStringLiteral("Código do produto ou serviço"));
    impl::CampoGTIN(g, "I03", "cEAN", cEAN, QStringLiteral("Código de Barra do Item"));
    g.Campo(tcTexto, "I03a", "cBarra", 3, 30, 0, prod.cBarra,
            QStringLiteral("Código de Barras próprio ou de terceiros"));
    g.Campo(tcTexto, "I04", "xProd", 1, 120, 1, xProd, QStringLiteral("Descrição do Produto ou Serviço"));
    // The NCM becomes required at layout 2.00; below it the field is optional.
    g.Campo(tcTexto, "I05", "NCM", 2, 8, v200 ? 1 : 0, prod.NCM, QStringLiteral("Código NCM"));
    g.Anexar(impl::GerarNVE(*this, prod));
    const QString descCEST = QStringLiteral("Código Identificador da Substitução Tributária");
    // Punctuation is dropped before the length is judged: 01.234.56 becomes 0123456, the seven
    // digits the field asks for.
    const QString cest = SomenteNumeros(prod.CEST);
    if (v400) {
        // From 4.00, indEscala and CNPJFab depend on CEST: without it they are not written even
        // when filled. cBenef and the credit groups after this block do not depend on it.
        if (!cest.isEmpty()) {
            g.Campo(tcTexto, "I05c", "CEST", 7, 7, 1, cest, descCEST);
            g.Campo(tcTexto, "I05d", "indEscala", 1, 1, 0, indEscalaToStr(prod.indEscala),
                    QStringLiteral("Indicador de Escala de Produção"));
            g.Campo(tcTexto, "I05e", "CNPJFab", 14, 14, 0, prod.CNPJFab,
                    QStringLiteral("CNPJ do Fabricante da Mercadoria"));
        }
        g.Campo(tcTexto, "I05f", "cBenef", 8, 10, 0, prod.cBenef,
                QStringLiteral("Código de Benefício Fiscal na UF aplicado ao item"));
        g.Anexar(GerarGCred(Item));
    } else {
        // The older layouts carry the same tag under another ID, and the writer receives it even
        // when empty, as an optional field.
        g.Campo(tcTexto, "I05w", "CEST", 7, 7, 0, cest, descCEST);
    }
    g.Campo(tcTexto, "I06", "tpCredPresIBSZFM", 1, 1, 0, tpCredPresIBSZFMToStr(prod.tpCredPresIBSZFM),
            QStringLiteral("Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito "
                           "presumido na ZFM"));
    g.Campo(tcTexto, "I06", "EXTIPI", 2, 3, 0, prod.EXTIPI, QStringLiteral("EX_TIPI"));
    // Cleaned first because the length must be exactly 4: 5.102 becomes 5102.
    g.Campo(tcDigitos, "I08", "CFOP", 4, 4, 1, SomenteNumeros(prod.CFOP), QStringLiteral("CFOP"));
    g.Campo(tcTexto, "I09", "uCom", 1, 6, 1, prod.uCom, QStringLiteral("Unidade Comercial"));
    g.Campo(tcDecimal4, "I10", "qCom", 0, 15, 1, prod.qCom, QStringLiteral("Quantidade Comercial"));
    // The type is not fixed here but comes from the writer, and vUnTrib below uses the same one,
    // so both unit prices follow a single setting.
    g.Campo(FormatoValorUnitario, "I10a", "vUnCom", 0, 21, 1, prod.vUnCom,
            QStringLiteral("Valor Unitário de Comercialização"));
    g.Campo(tcDecimal2, "I11", "vProd", 0, 15, 1, prod.vProd,
            QStringLiteral("Valor Total Bruto dos Produtos ou Serviços"));
    impl::CampoGTIN(g, "I12", "cEANTrib", cEANTrib, QStringLiteral("Código de Barra do Item Tributação"));
    g.Campo(tcTexto, "I12a", "cBarraTrib", 3, 30, 0, prod.cBarraTrib,
            QStringLiteral("Código de Barras próprio ou de terceiros (Tributação)"));
    g.Campo(tcTexto, "I13", "uTrib", 1, 6, 1, prod.uTrib, QStringLiteral("Unidade Tributável"));
    g.Campo(tcDecimal4, "I14", "qTrib", 0, 15, 1, prod.qTrib, QStringLiteral("Quantidade Tributável"));
    g.Campo(FormatoValorUnitario, "I14a", "vUnTrib", 0, 21, 1, prod.vUnTrib,
            QStringLiteral("Valor unitário de Tributação"));
    g.Campo(tcDecimal2, "I15", "vFrete", 0, 15, 0, prod.vFrete, QStringLiteral("Valor Total do Frete"));
    g.Campo(tcDecimal2, "I16", "vSeg", 0, 15, 0, prod.vSeg, QStringLiteral("Valor Total do Seguro"));
    g.Campo(tcDecimal2, "I17", "vDesc", 0, 15, 0, prod.vDesc, QStringLiteral("Valor do desconto"));
    g.Campo(tcDecimal2, "I17a", "vOutro", 0, 15, 0, prod.vOutro, QStringLiteral("Outras Despesas Acessórias"));
    if (v200)
        g.Campo(tcTexto, "I17b", "indTot", 1, 1, 1, indTotToStr(prod.indTot),
                QStringLiteral("Indicador de soma no total da NFe"));
    // Written only for the answer whose code is "1"; any other value leaves the tag out instead of
    // writing a negative answer.
    if (v400 && indSimNaoToStr(prod.indBemMovelUsado) == u"1")
        g.Campo(tcTexto, "I17c", "indBemMovelUsado", 1, 1, 1, indSimNaoToStr(prod.indBemMovelUsado),
                QStringLiteral("Indicador de fornecimento de bem móvel usado"));
    g.Anexar(impl::GerarDI(*this, prod));
    g.Anexar(impl::GerarDetExport(*this, prod));
    g.Campo(tcTexto, "I30", "xPed", 1, 15, 0, prod.xPed, QStringLiteral("Pedido"));
    g.Campo(tcTexto, "I31", "nItemPed", 1, 6, 0, SomenteNumeros(prod.nItemPed),
            QStringLiteral("Item do Pedido de Compra da DI – adição"));
    g.Campo(tcTexto, "I70", "nFCI", 36, 36, 0, prod.nFCI, QStringLiteral("Número de Controle da FCI"));
    if (v400) g.Anexar(impl::GerarRastro(*this, prod));
    // These four can be called for any item, since each one yields nothing when its data is
    // absent: no chassis, empty lists, or a product code below 1.
    g.Anexar(GerarVeicProd(Item));
    g.Anexar(GerarMed(Item));
    g.Anexar(GerarArma(Item));
    g.Anexar(GerarComb(Item));
    const QString descRECOPI = QStringLiteral("Número do RECOPI");
    g.Campo(tcTexto, "L109", "nRECOPI", 20, 20, 0, prod.nRECOPI, descRECOPI);
    // An optional number, so the check runs only when there is text, and on the trimmed form.
    if (!prod.nRECOPI.trimmed().isEmpty())
        impl::AlertarSeInvalido(g, ValidarNumeroRECOPI(prod.nRECOPI.trimmed()), "L109", "nRECOPI", descRECOPI);
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarImposto(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Itens_impl;
    const TImposto& imposto = Item.imposto;
    const double versao = FNFe.infNFe.versao;
    impl::TGrupo g(*this, QStringLiteral("imposto"));
    g.Campo(tcDecimal2, "M02", "vTotTrib", 1, 15, 0, imposto.vTotTrib,
            QStringLiteral("Valor Aproximado Total de Tributos"));
    // Credit and debit notes carry no classic taxes (told by the members, not
    // their codes' texts: every item asks).
    if (FNFe.ide.finNFe != TfinNFe::c5 && FNFe.ide.finNFe != TfinNFe::c6) {
        const TISSQN& issqn = imposto.ISSQN;
        // Relies on the order in which TcSitTrib declares its members: everything from cN to cI
        // counts as a service situation. A member added or moved between them changes which items
        // are treated as services.
        const bool comSituacao = issqn.cSitTrib >= TcSitTrib::cN && issqn.cSitTrib <= TcSitTrib::cI;
        // An item without such a situation is still a service when its cListServ is filled,
        // provided AcimaDaVersao accepts the layout for 3.00.
        const bool servico = comSituacao || (impl::AcimaDaVersao(versao, 3.00) && !issqn.cListServ.isEmpty());
        if (servico) {
            // A service takes ISSQN in place of ICMS and II. IPI can accompany it only from layout
            // 3.00, and is placed before ISSQN; for goods it comes after ICMS.
            if (impl::DesdeVersao(versao, 3.00)) g.Anexar(GerarIPI(Item));
            g.Anexar(GerarISSQN(Item));
        } else {
            g.Anexar(GerarICMS(Item));
            g.Anexar(GerarIPI(Item));
            g.Anexar(GerarII(Item));
        }
        g.Anexar(GerarPIS(Item));
        g.Anexar(GerarPISST(Item));
        g.Anexar(GerarCOFINS(Item));
        g.Anexar(GerarCOFINSST(Item));
        // The share between states is the sign that this group applies; at zero the group is not
        // requested, whatever its other values are.
        if (imposto.ICMSUFDest.pICMSInterPart > 0) g.Anexar(GerarICMSUFDest(Item));
    }
    // This and IBSCBS stand outside the test on finNFe, so they are also requested for the credit
    // and debit notes that skip the block above.
    if (imposto.IS.CSTIS != TCSTIS::Nenhum) g.Anexar(GerarIS(Item));
    g.Anexar(GerarIBSCBS(Item));
    return g.Elemento;
}

TKitXmlElement TNFeXmlWriter::GerarVeicProd(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Itens_impl;
    const TveicProd& veic = Item.prod.veicProd;
    // The chassis decides whether the item is a vehicle: when it is blank, the other vehicle
    // fields are ignored even if filled.
    if (veic.chassi.trimmed().isEmpty()) return {};
    const bool v200 = impl::DesdeVersao(FNFe.infNFe.versao, 2.00);
    impl::TGrupo g(*this, QStringLiteral("veicProd"));
    g.Campo(tcTexto, "J02", "tpOp", 1, 1, 1, tpOpToStr(veic.tpOp), QStringLiteral("Tipo da operação"));
    g.Campo(tcTexto, "J03", "chassi", 17, 17, 1, veic.chassi, QStringLiteral("Número do chassi"));
    g.Campo(tcTexto, "J04", "cCor", 1, 4, 1, veic.cCor, QStringLiteral("Cor do Veículo"));
    g.Campo(tcTexto, "J05", "xCor", 1, 40, 1, veic.xCor, QStringLiteral("Descrição da Cor"));
    g.Campo(tcTexto, "J06", "pot", 1, 4, 1, veic.pot, QStringLiteral("Potência Motor"));
    // The same value goes out under a different tag below layout 2.00. Each arm is made a TLiteral
    // explicitly because two literals of different lengths would decay to const char* in the
    // conditional, and the constructor needs the array to know the length.
    g.Campo(tcTexto, "J07", v200 ? impl::TLiteral("cilin") : impl::TLiteral("CM3"), 4, 4, 1, veic.cilin,
            QStringLiteral("Cilindradas"));
    g.Campo(tcTexto, "J08", "pesoL", 0, 9, 1, veic.pesoL, QStringLiteral("Peso Líquido (em kg)"));
    g.Campo(tcTexto, "J09", "pesoB", 0, 9, 1, veic.pesoB, QStringLiteral("Peso Bruto (em kg)"));
    g.Campo(tcTexto, "J10", "nSerie", 0, 9, 1, veic.nSerie, QStringLiteral("Número de série"));
    g.Campo(tcTexto, "J11", "tpComb", 1, 2, 1, veic.tpComb, QStringLiteral("Tipo de combustível"));
    g.Campo(tcTexto, "J12", "nMotor", 0, 21, 1, veic.nMotor, QStringLiteral("Número de Motor"));
    g.Campo(tcTexto, "J13", v200 ? impl::TLiteral("CMT") : impl::TLiteral("CMKG"), 9, 9, 1, veic.CMT,
            QStringLiteral("Capacidade Máxima de Tração"));
    g.Campo(tcTexto, "J14", "dist", 0, 4, 1, veic.dist, QStringLiteral("Distância entre os eixos"));
    g.Campo(tcInteiro, "J16", "anoMod", 0, 4, 1, veic.anoMod, QStringLiteral("Ano do Modelo de Fabricação"));
    g.Campo(tcInteiro, "J17", "anoFab", 0, 4, 1, veic.anoFab, QStringLiteral("Ano de Fabricação"));
    g.Campo(tcTexto, "J18", "tpPint", 0, 1, 1, veic.tpPint, QStringLiteral("Tipo de Pintura"));
    g.Campo(tcInteiro, "J19", "tpVeic", 0, 2, 1, veic.tpVeic, QStringLiteral("Tipo de Veículo"));
    g.Campo(tcInteiro, "J20", "espVeic", 0, 1, 1, veic.espVeic, QStringLiteral("Espécie de veículo"));
    g.Campo(tcTexto, "J21", "VIN", 0, 1, 1, veic.VIN, QStringLiteral("Condição do VIN"));
    g.Campo(tcTexto, "J22", "condVeic", 0, 1, 1, condVeicToStr(veic.condVeic), QStringLiteral("Condições do Veículo"));
    g.Campo(tcTexto, "J23", "cMod", 0, 6, 1, veic.cMod, QStringLiteral("Modelo do Veículo"));
    // These three tags belong to layout 2.00 and later, and are required there.
    if (v200) {
        g.Campo(tcTexto, "J24", "cCorDENATRAN", 0, 2, 1, veic.cCorDENATRAN, QStringLiteral("Código da Cor DENATRAN"));
        g.Campo(tcInteiro, "J25", "lota", 1, 3, 1, veic.lota, QStringLiteral("Indicador de lotação"));
        g.Campo(tcInteiro, "J26", "tpRest", 1, 1, 1, veic.tpRest, QStringLiteral("Restrição"));
    }
    return g.Elemento;
}

TKitXmlElementos TNFeXmlWriter::GerarMed(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Itens_impl;
    const TMedCollection& meds = Item.prod.med;
    const bool v400 = impl::DesdeVersao(FNFe.infNFe.versao, 4.00);
    TKitXmlElementos r;
    for (int i = 0; i < meds.Count(); ++i) {
        const TMedCollectionItem& med = meds[i];
        impl::TGrupo g(*this, QStringLiteral("med"));
        // From 4.00, med identifies the product by its ANVISA code and no longer carries the lots,
        // which GerarRastro writes; the older layouts have one med for each lot.
        if (v400) {
            g.Campo(tcTexto, "K01a", "cProdANVISA", 6, 13, 1, med.cProdANVISA,
                    QStringLiteral("Código de Produto da ANVISA"));
            g.Campo(tcTexto, "K01b", "xMotivoIsencao", 1, 255, 0, med.xMotivoIsencao,
                    QStringLiteral("Motivo da isenção da ANVISA"));
        } else {
            g.Campo(tcTexto, "K02", "nLote", 1, 20, 1, med.nLote, QStringLiteral("Número do Lote do medicamento"));
            g.Campo(tcDecimal3, "K03", "qLote", 0, 11, 1, med.qLote,
                    QStringLiteral("Quantidade de produto no Lote do medicamento"));
            g.Campo(tcData, "K04", "dFab", 10, 10, 1, med.dFab, QStringLiteral("Data de fabricação"));
            g.Campo(tcData, "K05", "dVal", 10, 10, 1, med.dVal, QStringLiteral("Data de validade"));
        }
        // Common to both layouts, so it stays after the branch and closes the group either way.
        g.Campo(tcDecimal2, "K06", "vPMC", 0, 15, 1, med.vPMC, QStringLiteral("Preço Máximo ao Consumidor"));
        r.append(g.Elemento);
    }
    // The limit follows from what med stands for: one per item from 4.00, up to 500 lots before
    // that.
    AlertarOcorrencias(QStringLiteral("K01"), QStringLiteral("med"), meds.Count(), v400 ? 1 : 500,
                       impl::DescNumeroItem());
    return r;
}

TKitXmlElementos TNFeXmlWriter::GerarArma(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Itens_impl;
    const TArmaCollection& armas = Item.prod.arma;
    TKitXmlElementos r;
    // The list itself tells whether there is a weapon, so no presence test is needed: an empty
    // list gives an empty result.
    for (int i = 0; i < armas.Count(); ++i) {
        const TArmaCollectionItem& arma = armas[i];
        impl::TGrupo g(*this, QStringLiteral("arma"));
        g.Campo(tcTexto, "L02", "tpArma", 1, 1, 1, tpArmaToStr(arma.tpArma),
                QStringLiteral("Indicador do tipo de arma de fogo"));
        g.Campo(tcTexto, "L03", "nSerie", 1, 15, 1, arma.nSerie, QStringLiteral("Número de série"));
        g.Campo(tcTexto, "L04", "nCano", 1, 15, 1, arma.nCano, QStringLiteral("Numero de série do cano"));
        g.Campo(tcTexto, "L05", "descr", 1, 256, 1, arma.descr, QStringLiteral("Descrição completa"));
        r.append(g.Elemento);
    }
    AlertarOcorrencias(QStringLiteral("L01"), QStringLiteral("arma"), armas.Count(), 500, impl::DescNumeroItem());
    return r;
}

TKitXmlElement TNFeXmlWriter::GerarComb(const TDetCollectionItem& Item) {
    namespace impl = KitNFe_XmlWriter_Itens_impl;
    const TComb& comb = Item.prod.comb;
    // The product code marks the item as fuel. With 0 or a negative code nothing else in comb is
    // looked at.
    if (comb.cProdANP < 1) return {};
    const double versao = FNFe.infNFe.versao;
    impl::TGrupo g(*this, QStringLiteral("comb"));
    g.Campo(tcInteiro, "L102", "cProdANP", 9, 9, 1, comb.cProdANP, QStringLiteral("Código do produto ANP"));
    if (impl::DesdeVersao(versao, 4.00)) {
        g.Campo(tcTexto, "LA03", "descANP", 2, 95, 1, comb.descANP,
                QStringLiteral("Descrição do produto conforme ANP"));
        // For any other product the shares are not written, even when the model has them filled.
        if (comb.cProdANP == impl::cProdANPGLP) {
            impl::CampoPercentualGLP(g, "LA03a", "pGLP", comb.pGLP,
                                     QStringLiteral("Percentual do GLP derivado do petróleo no produto GLP"));
            impl::CampoPercentualGLP(g, "LA03b", "pGNn", comb.pGNn,
                                     QStringLiteral("Percentual de Gás Natural Nacional – GLGNn para o produto GLP"));
            impl::CampoPercentualGLP(g, "LA03c", "pGNi", comb.pGNi,
                                     QStringLiteral("Percentual de Gás Natural Importado – GLGNi para o produto GLP"));
            g.Campo(tcDecimal2, "LA03d", "vPart", 1, 15, 0, comb.vPart, QStringLiteral("Valor de partida"));
        }
    } else {
        // pMixGN exists only in this branch, so from 4.00 a filled value is not written.
        g.Campo(tcDecimal4, "L102a", "pMixGN", 0, 6, 0, comb.pMixGN, QStringLiteral("Percentual de Gás Natural"));
    }
    // Tested on the trimmed text, but the field receives the original. Within this test it is
    // passed as required, since it is known to have content.
    if (!comb.CODIF.trimmed().isEmpty())
        g.Campo(tcDigitos, "L103", "CODIF", 0, 21, 1, comb.CODIF,
                QStringLiteral("Código de autorização / registro do CODIF"));
    // Tests for a difference from zero, not for a positive value as the tax groups do, so a
    // negative quantity is written too.
    if (comb.qTemp != 0)
        g.Campo(tcDecimal4, "L104", "qTemp", 1, 16, 1, comb.qTemp,
                QStringLiteral("Quantidade de combustível faturada à temperatura ambiente."));
    // The two forms exclude each other. The first puts UFCons directly in comb, while the second,
    // possible only below 2.00, puts it inside ICMSCons after the other ICMS groups.
    if (impl::FormaAtualComb(comb, versao)) {
        impl::CampoUFCons(g, comb.UFCons);
        g.Anexar(impl::GerarCIDE(*this, comb.CIDE));
        // A nozzle number above zero is what tells that there are pump readings; without it the
        // readings are not written.
        if (comb.encerrante.nBico > 0) g.Anexar(impl::GerarEncerrante(*this, comb.encerrante));
        g.Campo(tcDecimal4, "LA17", "pBio", 1, 7, 0, comb.pBio,
                QStringLiteral("Percentual do índice de mistura do Biodiesel"));
        g.Anexar(impl::GerarOrigComb(*this, comb));
    } else {
        // CIDE belongs to both forms, but its place differs: here it comes first, in the other
        // form it follows UFCons.
        g.Anexar(impl::GerarCIDE(*this, comb.CIDE));
        g.Anexar(impl::GerarICMSComb(*this, comb.ICMSComb));
        g.Anexar(impl::GerarICMSInter(*this, comb.ICMSInter));
        g.Anexar(impl::GerarICMSCons(*this, comb.ICMSCons));
    }
    return g.Elemento;
}
