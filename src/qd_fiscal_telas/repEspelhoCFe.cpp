/*
 * Lays out an A4 report for one electronic coupon, fills it from a loaded document and shows it in
 * a modal preview. The constructor prepares two in-memory datasets and then the bands and labels,
 * whose pointers are kept in members; Preencher writes through those pointers, so the layout has
 * to exist first. Items go through cdsItens, which drives the detail band, while payments go
 * through cdsPgtos into one memo of the summary. Filling also resizes bands and adds the bars of
 * the barcode, so Imprimir builds a fresh report for each document.
 */
#include "repEspelhoCFe.h"

#include <Barcode.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <repGenHeader.h>
#include <uAppCoreString.h>

#include <cmath>

namespace repEspelhoCFe_impl {

using namespace uCFe;

constexpr qreal Largura = 718;  // A4 less 10 mm each side, in 1/96 inch
constexpr qreal AlturaLinhaPagamento = 16;

// Used for the plain labels and the item cells; text whose columns are aligned by blanks takes
// FonteRelatorio instead.
QFont Fonte(int Pontos, bool Negrito = false) {
    QFont f(QStringLiteral("Arial"), Pontos);
    f.setBold(Negrito);
    return f;
}

// Returns the new label so that the Criar methods can keep it in a member and Preencher can set
// its caption later; fixed titles ignore the result.
TQRLabel* Rotulo(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width, int Pontos = 8,
                 bool Negrito = false, Qt::Alignment Alinhamento = Qt::AlignLeft) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = Fonte(Pontos, Negrito);
    l->Alignment = Alinhamento;
    return l;
}

// The items' columns: title, field, left, width, right-aligned, display format.
struct TColunaItem {
    const char* Titulo;
    const char* Campo;
    qreal Left, Width;
    bool Direita;
    const char* Formato;
};
// Read by both CriarCabecalho and CriarItens, so titles and values share their positions and
// alignment. Campo must name a field defined for cdsItens in the constructor. The last column ends
// at 638 + 80 = 718, exactly Largura, so widening one column means taking the room from another
// and moving those to its right. An empty format leaves the value unmasked.
constexpr TColunaItem ColunasItens[] = {
    {"#", "indice", 0, 26, false, "000"},
    {"CÓDIGO", "cdprd", 30, 56, false, ""},
    {"DESCRIÇÃO", "deprd", 90, 300, false, ""},
    {"QTD", "qtprd", 394, 40, true, ""},
    {"UND", "vrunmdd", 440, 34, false, ""},
    {"VR. UNIT.", "pruni", 478, 78, true, "###,###,##0.00"},
    {"VR. DESC.", "vrdct", 560, 74, true, "###,###,##0.00"},
    {"SUB TOTAL", "subtotal", 638, 80, true, "###,###,##0.00"},
};

}  // namespace repEspelhoCFe_impl

TqrEspelhoCFe::TqrEspelhoCFe() {
    Page.PaperSize = qrpA4;
    Page.Orientation = poPortrait;
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 10;
    Options.FirstPageHeader = Options.LastPageFooter = true;
    ReportTitle = QStringLiteral("Espelho do CF-e");

    // The sizes of the text fields are repeated as cuts in PreencherItens (6, 55 and 3
    // characters); change both together.
    const struct {
        const char* Nome;
        TFieldType Tipo;
        int Tamanho;
    } itens[] = {{"indice", ftInteger, 0},  {"cdprd", ftString, 6},  {"deprd", ftString, 55},
                 {"qtprd", ftInteger, 0},   {"vrunmdd", ftString, 3}, {"pruni", ftFloat, 0},
                 {"vrdct", ftFloat, 0},     {"subtotal", ftFloat, 0}},
      pgtos[] = {{"indice", ftInteger, 0}, {"codigo", ftString, 2}, {"descricao", ftString, 30}, {"valor", ftFloat, 0}};
    // The field definitions must be in place before CreateDataSet, which builds the in-memory
    // table from them and opens it, ready for Append.
    for (const auto& c : itens) cdsItens.FieldDefs().Add(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
    cdsItens.CreateDataSet();
    for (const auto& c : pgtos) cdsPgtos.FieldDefs().Add(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
    cdsPgtos.CreateDataSet();
    // Makes the detail band print once per item. The payments are not a second detail: they reach
    // the page as lines of a memo.
    DataSet = &cdsItens;

    CriarCabecalho();
    CriarItens();
    CriarResumo();
}

TqrEspelhoCFe::~TqrEspelhoCFe() = default;

// The left-hand labels are 510 wide, which leaves 518 to 718 for the page number and the clock.
// Labels created with an empty text get theirs in Preencher.
void TqrEspelhoCFe::CriarCabecalho() {
    using namespace repEspelhoCFe_impl;
    TQRBand& h = *AddBand(rbPageHeader, 150, QStringLiteral("qrbCabecalho"));
    qrlRazaoSocial = Rotulo(h, QString(), 0, 0, 510, 14, true);
    qrlEndereco = Rotulo(h, QString(), 0, 28, 510);
    qrlCNPJ = Rotulo(h, QString(), 0, 46, 510);
    TQRSysData* pagina = h.AddSysData(qrsPageNumber, 518, 0, 200, QStringLiteral("Pág.: "));
    pagina->Font = Fonte(8);
    pagina->Alignment = Qt::AlignRight;
    TQRSysData* agora = h.AddSysData(qrsDateTime, 518, 18, 200, QStringLiteral("Data/Hora: "));
    agora->Font = Fonte(8);
    agora->Alignment = Qt::AlignRight;
    qrlExtrato = Rotulo(h, QString(), 0, 80, Largura, 10, true, Qt::AlignHCenter);
    qrlTitulo = Rotulo(h, QString(), 0, 102, Largura, 14, true, Qt::AlignHCenter);

    // The consumer line has a band of its own, rather than a place in the header, so that
    // Preencher can switch it off for a coupon without an identified consumer.
    bndConsumidor = h.ChildBand();
    bndConsumidor->Height = 22;
    qrlConsumidor = Rotulo(*bndConsumidor, QString(), 0, 2, Largura, 9);

    TQRBand& colunas = *AddBand(rbColumnHeader, 20, QStringLiteral("qrbColunas"));
    for (const TColunaItem& c : ColunasItens)
        Rotulo(colunas, QString::fromUtf8(c.Titulo), c.Left, 2, c.Width, 8, true,
               c.Direita ? Qt::AlignRight : Qt::AlignLeft);
    colunas.AddShape(qrsHorLine, 0, 18, Largura, 1);
}

void TqrEspelhoCFe::CriarItens() {
    using namespace repEspelhoCFe_impl;
    // Each cell is bound to cdsItens by field name, so the constructor creates that dataset before
    // calling this method.
    TQRBand& d = *AddBand(rbDetail, 16, QStringLiteral("qrbItens"));
    for (const TColunaItem& c : ColunasItens) {
        TQRDBText* t = d.AddDBText(cdsItens, QLatin1String(c.Campo), c.Left, 1, c.Width);
        t->Font = Fonte(8);
        t->Alignment = c.Direita ? Qt::AlignRight : Qt::AlignLeft;
        t->Mask = QLatin1String(c.Formato);
    }
}

// Builds the summary and, below it, a chain in which each band is the child of the one before:
// delivery, remarks, farewell, identification. That chain sets the printing order, so a new
// section goes in by changing whose ChildBand it is. Several heights here are only starting values
// that the filling methods replace.
void TqrEspelhoCFe::CriarResumo() {
    using namespace repEspelhoCFe_impl;
    bndResumo = AddBand(rbSummary, 80, QStringLiteral("qrbResumo"));
    TQRBand& r = *bndResumo;
    r.AddShape(qrsHorLine, 0, 2, Largura, 1);
    // Valor points at the member that will hold the label, so the loop both creates each amount
    // and stores it where Preencher finds it. An amount starts at 600 and is 118 wide, ending at
    // the right margin of 718.
    const struct {
        const char* Titulo;
        qreal Top;
        TQRLabel** Valor;
    } totais[] = {{"Total bruto itens", 8, &qrlTotalBruto},
                  {"Desconto sobre subtotal", 24, &qrlDesconto},
                  {"TOTAL R$", 40, &qrlTotal}};
    for (const auto& t : totais) {
        Rotulo(r, QString::fromUtf8(t.Titulo), 400, t.Top, 200, 9, true);
        *t.Valor = Rotulo(r, QString(), 600, t.Top, 118, 9, true, Qt::AlignRight);
        (*t.Valor)->Font = FonteRelatorio(13, true);
    }
    // Created with no height, because the number of payments is known only in PreencherPagamentos,
    // which sizes both the memo and the band.
    qrmPagamentos = r.AddMemo({}, 300, 60, 418, 0);
    qrmPagamentos->Font = FonteRelatorio(13);
    qrmPagamentos->Alignment = Qt::AlignRight;
    qrmPagamentos->WordWrap = false;  // the blanks of "%30.30s" align the values

    bndEntrega = r.ChildBand();
    bndEntrega->Height = 56;
    qrlTituloEntrega = Rotulo(*bndEntrega, QStringLiteral("DADOS PARA ENTREGA:"), 0, 4, Largura, 9, true);
    qrlEnderecoEntrega = Rotulo(*bndEntrega, QString(), 0, 20, Largura, 9);
    qrlDestinatario = Rotulo(*bndEntrega, QString(), 0, 36, Largura, 9);

    bndObservacoes = bndEntrega->ChildBand();
    bndObservacoes->Height = 30;
    Rotulo(*bndObservacoes, QString::fromUtf8("OBSERVAÇÕES DO CONTRIBUINTE"), 0, 4, Largura, 9, true);
    qrmObservacoes = bndObservacoes->AddMemo({}, 0, 22, Largura, 0);
    qrmObservacoes->Font = FonteRelatorio(13);
    // Remarks have no fixed length: they wrap at the full width and the memo grows with the lines
    // this gives.
    qrmObservacoes->AutoStretch = true;
    qrmObservacoes->WordWrap = true;

    // Apart from the wrapped observations, so the blanks that centre it stay.
    bndVolteSempre = bndObservacoes->ChildBand();
    bndVolteSempre->Height = 50;
    // The centring is done with blanks in a left-aligned label: the text has 34 characters, so a
    // width of 100 puts 33 blanks before it.
    TQRLabel* volte = Rotulo(*bndVolteSempre, TString::Center(QStringLiteral("********** VOLTE SEMPRE **********"), 100),
                             0, 16, Largura);
    volte->Font = FonteRelatorio(13);
    qrlTributos = Rotulo(*bndVolteSempre, QString(), 0, 32, Largura);
    qrlTributos->Font = FonteRelatorio(13);

    bndIdentificacao = bndVolteSempre->ChildBand();
    // Leaves room for the barcode that PreencherCodigoBarras draws under the key: the bars start
    // at 62 and are 50 high, ending at 112.
    bndIdentificacao->Height = 130;
    qrlMFe = Rotulo(*bndIdentificacao, QString(), 0, 6, Largura, 9, true, Qt::AlignHCenter);
    qrlDataHora = Rotulo(*bndIdentificacao, QString(), 0, 22, Largura, 9, false, Qt::AlignHCenter);
    qrlChave = Rotulo(*bndIdentificacao, QString(), 0, 38, Largura, 9, true, Qt::AlignHCenter);
}

// The state is a separate argument because Preencher takes the issuer's from the current company
// and the delivery's from the address itself. The separators are part of the format, so a blank
// address still yields text; Preencher hides the delivery label in that case.
QString TqrEspelhoCFe::FormatarEndereco(const uCFe::TEnderecoCFe& Endereco, const QString& UF) {
    return Format(QStringLiteral("Endereço: %s, %s - %s - %s-%s"),
                  {TString::ProperCase(Endereco.xLgr()), Endereco.nro, TString::ProperCase(Endereco.xBairro()),
                   TString::ProperCase(Endereco.xMun()), UF});
}

// Only the trimmed length picks the mask, and the digits are not validated: 12345678901 has 11
// characters and becomes 123.456.789-01, while 14 digits fill the CNPJ mask.
QString TqrEspelhoCFe::FormatarCpfCnpj(const QString& Documento) {
    if (Documento.trimmed().isEmpty()) return QString();
    return AplicarMascara(Documento.trimmed().length() == 11 ? QStringLiteral("999.999.999-99;0; ")
                                                              : QStringLiteral("99.999.999/9999-99;0; "),
                          Documento.trimmed());
}

// A value outside the listed cases gives an empty text. The result goes into a field of 30
// characters and is then printed in a 30-character column, so a new wording has to fit in that.
QString TqrEspelhoCFe::DescricaoPagamento(TMeioPagamentoCFe Meio) {
    using namespace uCFe;
    switch (Meio) {
    case mp01: return QStringLiteral("Dinheiro");
    case mp02: return QStringLiteral("Cheque");
    case mp03: return QStringLiteral("Cartão de Crédito");
    case mp04: return QStringLiteral("Cartão de Débito");
    case mp05: return QStringLiteral("Crédito Loja");
    case mp10: return QStringLiteral("Vale Alimentação");
    case mp11: return QStringLiteral("Vale Refeição");
    case mp12: return QStringLiteral("Vale Presente");
    case mp13: return QStringLiteral("Vale Combustível");
    case mp15: return QStringLiteral("Boleto Bancário");
    case mp16: return QStringLiteral("Depósito Bancário");
    case mp17: return QStringLiteral("Pagamento Instantâneo (PIX)");
    case mp18: return QStringLiteral("Transf. Bancária, Cart. Dig.");
    case mp19: return QStringLiteral("P.Fidel., CashBack, Cred.Virt");
    case mp90: return QStringLiteral("Sem Pagamento");
    case mp99: return QStringLiteral("Outros");
    }
    return QString();
}

// Copies the whole document into the layout; nothing refers to CFe afterwards. With no current
// company the legal name comes from the document's issuer and the state stays blank. Call it once
// per report object, since the barcode step adds new shapes to the band each time.
void TqrEspelhoCFe::Preencher(const uCFe::TCFe& CFe, bool Cancelado) {
    using namespace repEspelhoCFe_impl;
    const QString uf = EmpresaAtual ? EmpresaAtual->GetUF() : QString();
    qrlRazaoSocial->Caption = EmpresaAtual ? EmpresaAtual->GetRazaoSocial() : CFe.Emit.xNome();
    qrlEndereco->Caption = FormatarEndereco(CFe.Emit.enderEmit, uf);
    const QString cnpj = AplicarMascara(QStringLiteral("99.999.999/9999-99;0; "), CFe.Emit.CNPJ);
    // The municipal registration is optional, so its label appears only when there is a number to
    // show.
    qrlCNPJ->Caption = CFe.Emit.IM.trimmed().isEmpty()
                           ? Format(QStringLiteral("CNPJ: %s  IE: %s"), {cnpj, CFe.Emit.IE})
                           : Format(QStringLiteral("CNPJ: %s  IE: %s  IM: %s"), {cnpj, CFe.Emit.IE, CFe.Emit.IM});
    // The precision pads the number with zeros to six digits: 123 prints as 000123.
    qrlExtrato->Caption = Format(QStringLiteral("Extrato No. %.6d"), {CFe.ide.nCFe});
    qrlTitulo->Caption = Cancelado ? QStringLiteral("CUPOM FISCAL ELETRÔNICO - CANCELADO")
                                   : QStringLiteral("CUPOM FISCAL ELETRÔNICO");
    qrlTitulo->Color = Cancelado ? QColor(Qt::red) : QColor(Qt::black);

    // Despite its name the field may hold a CPF as well; FormatarCpfCnpj tells them apart by
    // length.
    const QString consumidor = CFe.dest.CNPJ.trimmed();
    bndConsumidor->Enabled = !consumidor.isEmpty();
    qrlConsumidor->Caption = Format(QStringLiteral("CPF/CNPJ do consumidor: %s"), {FormatarCpfCnpj(consumidor)});

    PreencherItens(CFe);
    PreencherPagamentos(CFe);

    // The document total already has the subtotal discount taken off, so adding it back gives the
    // gross figure: a total of 95.00 with a discount of 5.00 prints 100.00, -5.00 and 95.00.
    const Currency desconto = CFe.total.DescAcrEntr.vDescSubtot;
    qrlTotalBruto->Caption = Format(QStringLiteral("%12.2f"), {(CFe.total.vCFe + desconto).ToDouble()});
    qrlDesconto->Caption = Format(QStringLiteral("%12.2f"), {(-desconto).ToDouble()});
    qrlTotal->Caption = Format(QStringLiteral("%12.2f"), {CFe.total.vCFe.ToDouble()});

    // The street decides whether there is a delivery address. Without one the title and address
    // are hidden, the recipient moves up from 36 to 4 and the band shrinks from 56 to 24, so no
    // gap is left.
    const bool entrega = !CFe.entrega.xLgr().trimmed().isEmpty();
    qrlTituloEntrega->Enabled = qrlEnderecoEntrega->Enabled = entrega;
    qrlEnderecoEntrega->Caption = FormatarEndereco(CFe.entrega, CFe.entrega.UF).trimmed();
    qrlDestinatario->Top = entrega ? 36 : 4;
    bndEntrega->Height = entrega ? 56 : 24;
    // The recipient line prints even without a delivery, and an unnamed consumer appears as
    // CONSUMIDOR.
    const QString nome = CFe.dest.xNome().trimmed();
    qrlDestinatario->Caption =
        Format(QStringLiteral("Destinatário: %s"), {nome.isEmpty() ? QStringLiteral("CONSUMIDOR") : nome}).trimmed();

    qrmObservacoes->Lines.clear();
    const QString observacao = CFe.infAdic.infCpl().trimmed();
    // The text replaced is a backslash followed by the letter n, two characters, not a real line
    // break: "A\nB" in the document prints as "A; B".
    if (!observacao.isEmpty())
        qrmObservacoes->Lines << QString(observacao).replace(QStringLiteral("\\n"), QStringLiteral("; ")).trimmed();
    // With no remark, 22 keeps just the section title, which stands above the memo's top of 22;
    // otherwise 40 gives the first line its room.
    bndObservacoes->Height = qrmObservacoes->Lines.isEmpty() ? 22 : 40;
    qrlTributos->Enabled = CFe.total.vCFeLei12741 > Currency();
    qrlTributos->Caption = Format(QStringLiteral("Valor aproximado dos tributos deste cupom R$ %.2f (conforme Lei "
                                                 "Fed. 12.741/2012)"),
                                  {CFe.total.vCFeLei12741.ToDouble()})
                               .trimmed();

    qrlMFe->Caption = Format(QStringLiteral("MF-e No.: %s"),
                             {AplicarMascara(QStringLiteral("999.999.999;0; "), QString::number(CFe.ide.nserieSAT))});
    qrlDataHora->Caption = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), CFe.ide.DataHoraEmissao);
    // Taking the "CFe" prefix off leaves the bare key, which both the mask (eleven groups of four,
    // 44 digits) and the digits-only barcode need.
    const QString chave = QString(CFe.infCFe.Id).remove(QStringLiteral("CFe"));
    qrlChave->Caption = AplicarMascara(
        QStringLiteral("9999 9999 9999 9999 9999 9999 9999 9999 9999 9999 9999;0; "), chave);
    PreencherCodigoBarras(chave);
}

// Rebuilds the item rows from the document, one per entry and in its order; clearing first keeps
// rows of an earlier fill out.
void TqrEspelhoCFe::PreencherItens(const uCFe::TCFe& CFe) {
    cdsItens.EmptyDataSet();
    for (int i = 0; i < CFe.det.Count(); ++i) {
        const uCFe::TDetCollectionItem& item = CFe.det.Items(i);
        cdsItens.Append();
        cdsItens.FieldByName(QStringLiteral("indice")).SetAsInteger(item.nItem);
        cdsItens.FieldByName(QStringLiteral("cdprd")).SetAsString(item.prod.cProd.left(6));
        cdsItens.FieldByName(QStringLiteral("deprd")).SetAsString(item.prod.xProd().left(55));
        // The column is an integer field, so the quantity is rounded to the nearest whole number,
        // halves away from zero, rather than cut: 1.9999 becomes 2.
        cdsItens.FieldByName(QStringLiteral("qtprd")).SetAsInteger(int(std::llround(item.prod.qCom.ToDouble())));
        cdsItens.FieldByName(QStringLiteral("vrunmdd")).SetAsString(item.prod.uCom().left(3));
        cdsItens.FieldByName(QStringLiteral("pruni")).SetAsFloat(item.prod.vItem.ToDouble());
        // Stored with its sign turned so that it reads as a deduction: a discount of 2.00 shows as
        // -2.00.
        cdsItens.FieldByName(QStringLiteral("vrdct")).SetAsFloat(-item.prod.vRatDesc.ToDouble());
        cdsItens.FieldByName(QStringLiteral("subtotal")).SetAsFloat(item.prod.vProd.ToDouble());
        cdsItens.Post();
    }
    // Appending leaves the cursor on the last row; this puts it back on the first item.
    cdsItens.First();
}

void TqrEspelhoCFe::PreencherPagamentos(const uCFe::TCFe& CFe) {
    using namespace repEspelhoCFe_impl;
    cdsPgtos.EmptyDataSet();
    const auto acrescentar = [this](int Indice, const QString& Codigo, const QString& Descricao, Currency Valor) {
        cdsPgtos.Append();
        cdsPgtos.FieldByName(QStringLiteral("indice")).SetAsInteger(Indice);
        cdsPgtos.FieldByName(QStringLiteral("codigo")).SetAsString(Codigo);
        cdsPgtos.FieldByName(QStringLiteral("descricao")).SetAsString(Descricao);
        cdsPgtos.FieldByName(QStringLiteral("valor")).SetAsFloat(Valor.ToDouble());
        cdsPgtos.Post();
    };
    for (int i = 0; i < CFe.pgto.Count(); ++i) {
        const uCFe::TMPCollectionItem& mp = CFe.pgto.Items(i);
        acrescentar(i, MeioPagamentoParaTexto(mp.cMP), DescricaoPagamento(mp.cMP), mp.vMP);
    }
    // The change always follows the payments, even when it is zero, so there is at least one line.
    // It takes the next index (2 after payments 0 and 1) and the code -1 to mark it as no payment
    // means.
    acrescentar(CFe.pgto.Count(), QStringLiteral("-1"), QStringLiteral("Troco R$"), CFe.pgto.vTroco);

    qrmPagamentos->Lines.clear();
    // Each description is cut or left-padded to 30 characters and each value padded to 12, so the
    // lines are all equally long and the amounts line up.
    for (cdsPgtos.First(); !cdsPgtos.Eof(); cdsPgtos.Next())
        qrmPagamentos->Lines << Format(QStringLiteral("%30.30s  %12.2f"),
                                       {cdsPgtos.FieldByName(QStringLiteral("descricao")).AsString(),
                                        cdsPgtos.FieldByName(QStringLiteral("valor")).AsFloat()});
    // Two payments and the change make 3 lines: the memo is 48 high and the band 64 + 48 = 112,
    // which leaves 4 below a memo that starts at 60.
    const qreal linhas = AlturaLinhaPagamento * qrmPagamentos->Lines.size();
    qrmPagamentos->Height = linhas;
    bndResumo->Height = 64 + linhas;
}

// EAN-128 subset C: the key's 44 digits in pairs, one module a pixel, the
// symbol centred under the key.
void TqrEspelhoCFe::PreencherCodigoBarras(const QString& Chave) {
    using namespace repEspelhoCFe_impl;
    TBarcode b;
    b.SetKind(bcCode128C);
    b.SetModule(1);
    b.SetRatio(2);
    b.SetHeight(50);
    b.SetText(Chave);
    // Centres the symbol in the page width: one 300 wide would start at (718 - 300) / 2 = 209. A
    // symbol wider than the page starts at 0 instead of at a negative position.
    const qreal left = std::max<qreal>(0, (Largura - b.Width()) / 2);
    for (const QRectF& r : b.Bars(left, 62)) {
        TQRShape* barra = bndIdentificacao->AddShape(qrsRectangle, r.left(), r.top(), r.width(), r.height());
        // Without an outline a bar is exactly as wide as its rectangle; a pen would thicken the
        // bars and narrow the gaps that a scanner measures.
        barra->Pen = QPen(Qt::NoPen);
        barra->Brush = QBrush(Qt::black);
    }
}

// The report lives on the stack, which is enough because PreviewModal returns only after the
// preview is closed.
void TqrEspelhoCFe::Imprimir(const uCFe::TCFe& CFe, bool Cancelado) {
    TqrEspelhoCFe relatorio;
    relatorio.Preencher(CFe, Cancelado);
    relatorio.PreviewModal();
}
