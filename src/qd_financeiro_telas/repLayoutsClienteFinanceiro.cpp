/*
 * Lays out and prints three financial statements from figures already gathered in the structs
 * handed to the constructors. Each constructor draws the title tables, the columns and a group
 * with its footer, and passes the lines to the frame last. Block or day sums are held in a vector
 * before printing starts, and an index kept in the report walks that vector in step with the
 * groups. The lines must therefore come in the order of those sums, and Recomecar puts the index
 * back to zero before a new run.
 */
#include "repLayoutsClienteFinanceiro.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>

namespace repLayoutsClienteFinanceiro_impl {

constexpr qreal AlturaCelula = 16;

TQRLabel* Texto(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width, bool Negrito = false,
                Qt::Alignment Alinhamento = Qt::AlignLeft, qreal Pontos = 8) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = FonteDemonstrativo(Pontos, Negrito);
    l->Alignment = Alinhamento;
    return l;
}

// A table as the layouts' cross-tabs print it: the columns' titles, then a
// line per row (its title first when the rows have titles), amounts in the
// frame's format. Returns the height used.
qreal Tabela(TQRBand& Banda, qreal Left, qreal Top, qreal Largura, const QStringList& Colunas,
             const QStringList& Linhas, const std::vector<std::vector<Currency>>& Valores) {
    // Row titles take a column of their own and all columns share the width equally: two value
    // columns with row titles over a width of 300 give three cells of 100. Without row titles at
    // least one column is needed.
    const int colunas = int(Colunas.size()) + (Linhas.isEmpty() ? 0 : 1);
    const qreal w = Largura / colunas;
    const qreal x0 = Linhas.isEmpty() ? Left : Left + w;
    const auto celula = [&](qreal x, qreal y, const QString& t, bool Titulo, Qt::Alignment a) {
        TQRShape* s = Banda.AddShape(qrsRectangle, x, y, w, AlturaCelula);
        s->Pen = QPen(Qt::gray, 1);
        if (Titulo) s->Brush = QBrush(QColor(0xEB, 0xEB, 0xEB));
        Texto(Banda, t, x + 2, y + 2, w - 4, Titulo, a, 7);
    };
    for (int c = 0; c < Colunas.size(); ++c) celula(x0 + c * w, Top, Colunas[c], true, Qt::AlignHCenter);
    // Row 0 starts one cell below Top, under the header. When Linhas is not empty it needs a title
    // for every row of Valores, as the same number indexes both.
    for (size_t l = 0; l < Valores.size(); ++l) {
        const qreal y = Top + AlturaCelula * qreal(l + 1);
        if (!Linhas.isEmpty()) celula(Left, y, Linhas[int(l)], true, Qt::AlignLeft);
        for (size_t c = 0; c < Valores[l].size(); ++c)
            celula(x0 + qreal(c) * w, y, FormatarValorDemonstrativo(Valores[l][c]), false, Qt::AlignRight);
    }
    // The extra 1 is the header: one row gives 32, three rows give 64.
    return AlturaCelula * qreal(Valores.size() + 1);
}

// A new run of the report starts its running figures again.
void Recomecar(TQuickRep& Relatorio, size_t& Indice) {
    // The handler already set is kept and called after the reset, so it can still act on Imprimir.
    // Indice is captured by reference and must live as long as the report; the callers pass one of
    // its own fields. Without the reset a second run would begin with the index where the first
    // one left it.
    auto anterior = Relatorio.BeforePrint;
    Relatorio.BeforePrint = [anterior, &Indice](TQuickRep& R, bool& Imprimir) {
        Indice = 0;
        if (anterior) anterior(R, Imprimir);
    };
}

// A text column long names wrap in rather than run into the next one.
TQRExpr* Quebrar(TQRExpr* Coluna) {
    Coluna->WordWrap = true;
    Coluna->AutoStretch = true;
    return Coluna;
}

QString Dia(TDateTime D) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), D); }

// The running figures of a listing grouped by day: the sums of each day in
// the order the days come.
template <class TLinha, class TSoma, class F>
std::vector<TSoma> SomasPorDia(const std::vector<TLinha>& Linhas, F Somar) {
    // Opens a new sum whenever the day differs from that of the line before, so the lines must be
    // sorted by day: days 1, 1, 2 give two sums, while a day that comes back later gets a second
    // one. The day groups break in the same way, which keeps sums and footers paired. No lines
    // give an empty vector.
    std::vector<TSoma> r;
    TDateTime anterior = -1;
    for (const TLinha& l : Linhas) {
        // The empty test opens the first sum whatever its date, since r.back() needs an element.
        // DateOf drops the time, so different hours of one day share a sum.
        if (r.empty() || DateOf(l.Data) != anterior) r.emplace_back();
        anterior = DateOf(l.Data);
        Somar(r.back(), l);
    }
    return r;
}

}  // namespace repLayoutsClienteFinanceiro_impl

using namespace repLayoutsClienteFinanceiro_impl;

// FRodapes is a copy because the print handlers read it after the constructor has returned, when
// Dados need not exist any more.
TqrDemonstrativoLayout::TqrDemonstrativoLayout(const TDemonstrativoLayout& Dados, bool Fluxo)
    : FRodapes(Dados.Rodapes) {
    const qreal l = Largura();
    const TMeiosPagamento& m = Dados.Meios;
    TQRBand* titulo = AddBand(rbTitle, 0, QStringLiteral("qrbTitulo"));
    // The running top: each table adds its height and a gap of 6. With these one-row tables it
    // goes 4, 42, 80, and the band ends at 104.
    qreal y = 4;
    // Its lines are the ledger's postings, not the notes' tax, the sales'
    // commissions or the expense register the other reports read: the page
    // says so beside the first table.
    if (!Fluxo)
        Texto(*titulo, QString::fromUtf8("Valores lançados na contabilidade no período, pela data do lançamento"), l * 3 / 8 + 12,
              y + 2, l * 5 / 8 - 16, false, Qt::AlignRight);
    // Three columns over 3/8 of the width are as wide as the eight columns over the full width
    // below, one eighth each, so the two tables line up.
    y += Tabela(*titulo, 0, y, l * 3 / 8,
                {QStringLiteral("Dinheiro"), QStringLiteral("Depósito em Conta"), QStringLiteral("Cheque À Vista")}, {},
                {{m.Dinheiro, m.DepConta, m.ChequesAVista}}) +
         6;
    y += Tabela(*titulo, 0, y, l,
                {QStringLiteral("Cheque À Prazo"), QStringLiteral("Boleto"), QStringLiteral("Visa"),
                 QStringLiteral("Mastercard"), QStringLiteral("Diners"), QStringLiteral("Amex"), QStringLiteral("Elo"),
                 QStringLiteral("Hipercard")},
                {}, {{m.ChequesAPrazo, m.Boleto, m.Visa, m.Mastercard, m.Diners, m.Amex, m.Elo, m.Hipercard}}) +
         6;
    titulo->AddShape(qrsHorLine, 0, y, l, 1);
    Texto(*titulo, Fluxo ? QStringLiteral("ENTRADAS TOTAIS") : QStringLiteral("TOTAL FATURADO COM VENDAS"), 4, y + 4,
          l - 170, true, Qt::AlignLeft, 9);
    Texto(*titulo, FormatarValorDemonstrativo(m.TotalFaturadoComVendas()), l - 164, y + 4, 160, true, Qt::AlignRight,
          9);
    titulo->Height = y + 24;

    Coluna(QString(), 4, l - 180, Qt::AlignLeft, [](const TLinhaLayout& L) { return QVariant(L.Descricao); });
    // A title line returns an empty value, so no amount prints beside it.
    Coluna(QString(), l - 164, 160, Qt::AlignRight, [](const TLinhaLayout& L) {
        return L.Titulo ? QVariant() : QVariant(FormatarValorDemonstrativo(L.Valor));
    });
    qrbTitulosColunas->Enabled = false;

    // The sum and its label; the result under them, in the footer itself
    // or, where it may be hidden, in the footer's child.
    TQRBand* rodape = AddBand(rbGroupFooter, 22, QStringLiteral("qrbRodapeNivel"));
    rodape->AddShape(qrsHorLine, l - 164, 1, 160, 1);
    TQRLabel* rotulo = Texto(*rodape, QString(), 4, 4, l - 180, true);
    TQRLabel* soma = Texto(*rodape, QString(), l - 164, 4, 160, true, Qt::AlignRight);
    // BeforePrint suppresses a band as a whole, so the child band lets the result be dropped while
    // the block's sum still prints.
    TQRBand* faixaResultado = Fluxo ? rodape->ChildBand() : rodape;
    const qreal yResultado = Fluxo ? 2 : 22;
    if (Fluxo) faixaResultado->Height = 24;
    else rodape->Height = 44;
    faixaResultado->AddShape(qrsHorLine, 0, yResultado, l, 1);
    TQRLabel* rotuloResultado = Texto(*faixaResultado, QString(), 4, yResultado + 3, l - 180, true, Qt::AlignLeft, 9);
    TQRLabel* resultado = Texto(*faixaResultado, QString(), l - 164, yResultado + 3, 160, true, Qt::AlignRight, 9);
    // The labels are made once and refilled for each block. FRodape was set by the last detail
    // line printed, so it points at the block being closed.
    rodape->BeforePrint = [=, this](TQRBand&, bool&) {
        // The clamp holds the index at the last footer; the list must have at least one entry,
        // otherwise at() throws.
        const TRodapeLayout& r = FRodapes.at(std::min(FRodape, FRodapes.size() - 1));
        rotulo->Caption = r.Rotulo;
        soma->Caption = FormatarValorDemonstrativo(r.Soma);
        rotuloResultado->Caption = r.RotuloResultado;
        resultado->Caption = FormatCurr(QStringLiteral("#,###,##0.00"), r.Resultado);
    };
    if (Fluxo)
        faixaResultado->BeforePrint = [this](TQRBand&, bool& Imprimir) {
            Imprimir = FRodapes.at(std::min(FRodape, FRodapes.size() - 1)).MostraResultado;
        };
    // A change of Nivel between two lines closes the block. The header has no height, as headings
    // come as ordinary lines with Titulo set.
    AddGroup(QStringLiteral("qrgNivel"), [this] { return QVariant(Atual().Nivel); }, rodape)->Header->Height = 0;
    Recomecar(*this, FRodape);
    DefinirLinhas(Dados.Linhas);
}

void TqrDemonstrativoLayout::qrbDetalheBeforePrint(bool&) {
    qrbDetalhe->Color = QColor(Qt::white);  // these layouts shade no line
    // The footer that follows is that of this line's block.
    const TLinhaLayout& a = Atual();
    while (FRodape + 1 < FRodapes.size() && FRodapes[FRodape].UltimaLinha < a.Linha) ++FRodape;
    // The same controls print every line, so bold has to be switched off as well as on. The cast
    // skips controls that are not column expressions.
    for (const auto& c : qrbDetalhe->Controls())
        if (auto* e = dynamic_cast<TQRExpr*>(c.get())) e->Font.setBold(a.Titulo);
}

// The sums are made before any band exists. The footers and the final total both read them, so the
// two agree.
TqrLivroCaixaLayout::TqrLivroCaixaLayout(const TLivroCaixaLayout& Dados)
    : FDias(SomasPorDia<TLinhaLivroCaixaLayout, std::pair<Currency, Currency>>(
          Dados.Linhas, [](std::pair<Currency, Currency>& S, const TLinhaLivroCaixaLayout& L) {
              S.first += L.Entrada;
              S.second += L.Saida;
          })) {
    const qreal l = Largura();
    TQRBand* titulo = AddBand(rbTitle, 0, QStringLiteral("qrbTitulo"));
    Texto(*titulo, QStringLiteral("CAIXA"), 0, 4, l / 2, true, Qt::AlignHCenter, 9);
    std::vector<std::vector<Currency>> valores;
    // Index 0 to 2 follows the row titles given to Tabela below, so both orders must match. The
    // third figure is worked out here: entries of 500 and exits of 120 give 380.
    for (int i = 0; i < 3; ++i) valores.push_back({Dados.Entradas[i], Dados.Saidas[i], Dados.Entradas[i] - Dados.Saidas[i]});
    const qreal h = Tabela(*titulo, 0, 22, l / 2,
                           {QStringLiteral("Entrada"), QStringLiteral("Saida"), QStringLiteral("Total")},
                           {QStringLiteral("Dinheiro"), QStringLiteral("Cheque À Vista"), QStringLiteral("Cheque Pré")},
                           valores);
    Texto(*titulo, QStringLiteral("TESOURARIA"), l / 2 + 10, 4, l / 2 - 10, true, Qt::AlignHCenter, 9);
    titulo->AddShape(qrsHorLine, 0, 22 + h + 6, l, 1);
    titulo->Height = 22 + h + 10;

    // The day heads its group under "Data"; the lines keep the width for the names.
    const qreal valor = 90, data = 36, resto = l - data - 2 * valor - 16;
    Texto(*qrbTitulosColunas, QStringLiteral("Data"), 4, 2, data - 4, true);
    Quebrar(Coluna(QStringLiteral("Conta Origem"), 4 + data, resto * 0.25, Qt::AlignLeft,
           [](const TLinhaLivroCaixaLayout& L) { return QVariant(L.NomeContra); }));
    Quebrar(Coluna(QStringLiteral("Conta Destino"), 4 + data + resto * 0.25, resto * 0.25, Qt::AlignLeft,
           [](const TLinhaLivroCaixaLayout& L) { return QVariant(L.Nome); }));
    Quebrar(Coluna(QStringLiteral("Observação"), 4 + data + resto * 0.5, resto * 0.5, Qt::AlignLeft,
           [](const TLinhaLivroCaixaLayout& L) { return QVariant(L.Descricao); }));
    // The sub-total and summary labels repeat the positions of these two columns by hand, so a
    // change here has to be made there as well.
    ColunaValor(QStringLiteral("Entradas"), l - 2 * valor - 8, valor, [](const TLinhaLivroCaixaLayout& L) { return L.Entrada; });
    ColunaValor(QStringLiteral("Saídas"), l - valor - 4, valor, [](const TLinhaLivroCaixaLayout& L) { return L.Saida; });

    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbSubTotal"));
    rodape->AddShape(qrsHorLine, l - 2 * valor - 8, 1, 2 * valor + 8, 1);
    Texto(*rodape, QStringLiteral("Sub-Total:"), l - 2 * valor - 100, 4, 88, true, Qt::AlignRight);
    TQRLabel* entradas = Texto(*rodape, QString(), l - 2 * valor - 8, 4, valor, true, Qt::AlignRight);
    TQRLabel* saidas = Texto(*rodape, QString(), l - valor - 4, 4, valor, true, Qt::AlignRight);
    rodape->BeforePrint = [=, this](TQRBand&, bool&) {
        const auto& d = FDias.at(std::min(FDia, FDias.size() - 1));
        entradas->Caption = FormatarValorDemonstrativo(d.first);
        saidas->Caption = FormatarValorDemonstrativo(d.second);
    };
    // The index moves only after the footer is out, so BeforePrint still sees the day being
    // closed: three days use 0, 1 and 2. This relies on one footer printing per sum.
    rodape->AfterPrint = [this](TQRBand&, bool) { ++FDia; };
    // The key has no time part and matches the break in SomasPorDia; with another key the footers
    // would show the sums of other days.
    TQRGroup* g = AddGroup(QStringLiteral("qrgDia"), [this] { return QVariant(DateOf(Atual().Data).Value()); }, rodape);
    g->Header->Height = 18;
    TQRExpr* cabecalho = g->Header->AddExpr(TQRExpression([this] { return QVariant(Dia(Atual().Data)); }), 4, 2, 200);
    cabecalho->Font = FonteDemonstrativo(9, true);

    TQRBand* sumario = AddBand(rbSummary, 22, QStringLiteral("qrbTotal"));
    // Added up from the day sums while laying out, so the summary holds fixed text and does not
    // depend on the index.
    Currency e, s;
    for (const auto& d : FDias) {
        e += d.first;
        s += d.second;
    }
    sumario->AddShape(qrsHorLine, 0, 1, l, 1);
    Texto(*sumario, QStringLiteral("Total:"), l - 2 * valor - 100, 4, 88, true, Qt::AlignRight);
    Texto(*sumario, FormatarValorDemonstrativo(e), l - 2 * valor - 8, 4, valor, true, Qt::AlignRight);
    Texto(*sumario, FormatarValorDemonstrativo(s), l - valor - 4, 4, valor, true, Qt::AlignRight);
    Recomecar(*this, FDia);
    DefinirLinhas(Dados.Linhas);
}

// Follows the scheme of the cash book with a single amount per day.
TqrFaturamentoLayout::TqrFaturamentoLayout(const TFaturamentoLayout& Dados)
    : FDias(SomasPorDia<TLinhaFaturamento, Currency>(Dados.Linhas,
                                                     [](Currency& S, const TLinhaFaturamento& L) { S += L.Valor; })) {
    const qreal l = Largura();
    TQRBand* titulo = AddBand(rbTitle, 0, QStringLiteral("qrbTitulo"));
    qreal y = 4;
    y += Tabela(*titulo, 0, y, l,
                {QStringLiteral("Dinheiro"), QStringLiteral("Depósito em Conta"), QStringLiteral("Cheque À Vista"),
                 QStringLiteral("Cheque À Prazo"), QStringLiteral("Boleto")},
                {}, {{Dados.Dinheiro, Dados.DepConta, Dados.ChequesAVista, Dados.ChequesAPrazo, Dados.Boleto}}) +
         6;
    std::vector<std::vector<Currency>> cartoes;
    // Debit and credit are parallel arrays in the order of the six card names below; each index
    // makes one row.
    for (int i = 0; i < 6; ++i) cartoes.push_back({Dados.Debito[i], Dados.Credito[i]});
    // The names and two value columns take a third of the half page each. Six rows and the header
    // are 112 high, which brings y from 42 to 160.
    y += Tabela(*titulo, 0, y, l / 2, {QStringLiteral("À Vista (Débito)"), QStringLiteral("À Prazo (Crédito)")},
                {QStringLiteral("Visa"), QStringLiteral("Mastercard"), QStringLiteral("Diners"), QStringLiteral("Amex"),
                 QStringLiteral("Elo"), QStringLiteral("Hipercard")},
                cartoes) +
         6;
    titulo->AddShape(qrsHorLine, 0, y, l, 1);
    titulo->Height = y + 4;

    const qreal valor = 90, data = 36, resto = l - data - valor - 12;
    Texto(*qrbTitulosColunas, QStringLiteral("Data"), 4, 2, data - 4, true);
    // The text columns take 0.3, 0.4 and 0.3 of resto; a change to one share must be made up in
    // the others.
    Quebrar(Coluna(QStringLiteral("Cliente"), 4 + data, resto * 0.3, Qt::AlignLeft,
           [](const TLinhaFaturamento& L) { return QVariant(L.Cliente); }));
    Quebrar(Coluna(QStringLiteral("Descrição"), 4 + data + resto * 0.3, resto * 0.4, Qt::AlignLeft,
           [](const TLinhaFaturamento& L) { return QVariant(L.Descricao); }));
    Quebrar(Coluna(QStringLiteral("Conta"), 4 + data + resto * 0.7, resto * 0.3, Qt::AlignLeft,
           [](const TLinhaFaturamento& L) { return QVariant(L.NomeConta); }));
    ColunaValor(QStringLiteral("Valor"), l - valor - 4, valor, [](const TLinhaFaturamento& L) { return L.Valor; });

    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbSubTotal"));
    rodape->AddShape(qrsHorLine, l - valor - 4, 1, valor, 1);
    Texto(*rodape, QStringLiteral("Sub-Total:"), l - valor - 100, 4, 92, true, Qt::AlignRight);
    TQRLabel* soma = Texto(*rodape, QString(), l - valor - 4, 4, valor, true, Qt::AlignRight);
    rodape->BeforePrint = [=, this](TQRBand&, bool&) {
        soma->Caption = FormatarValorDemonstrativo(FDias.at(std::min(FDia, FDias.size() - 1)));
    };
    rodape->AfterPrint = [this](TQRBand&, bool) { ++FDia; };
    TQRGroup* g = AddGroup(QStringLiteral("qrgDia"), [this] { return QVariant(DateOf(Atual().Data).Value()); }, rodape);
    g->Header->Height = 18;
    TQRExpr* cabecalho = g->Header->AddExpr(TQRExpression([this] { return QVariant(Dia(Atual().Data)); }), 4, 2, 200);
    cabecalho->Font = FonteDemonstrativo(9, true);

    Currency total;
    for (const Currency& d : FDias) total += d;
    TQRBand* sumario = AddBand(rbSummary, 22, QStringLiteral("qrbTotal"));
    sumario->AddShape(qrsHorLine, 0, 1, l, 1);
    Texto(*sumario, QStringLiteral("Total:"), l - valor - 100, 4, 92, true, Qt::AlignRight);
    Texto(*sumario, FormatarValorDemonstrativo(total), l - valor - 4, 4, valor, true, Qt::AlignRight);
    Recomecar(*this, FDia);
    DefinirLinhas(Dados.Linhas);
}
