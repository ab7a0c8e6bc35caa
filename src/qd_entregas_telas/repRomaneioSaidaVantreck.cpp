#include "repRomaneioSaidaVantreck.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmUsuarios.h>
#include <ztFunc.h>

namespace repRomaneioSaidaVantreck_impl {

constexpr qreal Largura = 740;
constexpr qreal Linha = 16;

QFont Normal() { return FonteRelatorio(11); }
QFont Negrito() { return FonteRelatorio(11, true); }

QString Campo(TDataSet& D, const char* Nome) { return D.FieldByName(QString::fromLatin1(Nome)).AsString().trimmed(); }

QString Mascarar(const QString& Mascara, const QString& Valor) {
    return AplicarMascara(Mascara + QStringLiteral(";0; "), SomenteNumeros(Valor));
}

QString Moeda(Currency Valor) { return FormatCurr(QStringLiteral("##,###,##0.00"), Valor); }

// A caption in bold and, right after it, what Valor gives.
void Par(TQRBand& B, const char* Rotulo, qreal Left, qreal Top, qreal Width, std::function<QString()> Valor) {
    const QString rotulo = QString::fromUtf8(Rotulo);
    TQRLabel* r = B.AddLabel(rotulo, Left, Top);
    r->Font = Negrito();
    const qreal w = QRMeasureText(r->Font, rotulo + u' ').width();
    TQRExpr* v = B.AddExpr([Valor] { return QVariant(Valor()); }, Left + w, Top, Width - w);
    v->Font = Normal();
}

}  // namespace repRomaneioSaidaVantreck_impl

namespace rsv = repRomaneioSaidaVantreck_impl;

QString CpfOuCnpjRomaneio(const QString& Cpf, const QString& Cnpj) {
    if (!SomenteNumeros(Cpf).isEmpty()) return rsv::Mascarar(QStringLiteral("999.999.999-99"), Cpf);
    if (!SomenteNumeros(Cnpj).isEmpty()) return rsv::Mascarar(QStringLiteral("99.999.999/9999-99"), Cnpj);
    return QString();
}

TqrRomaneioSaidaVantreck::TqrRomaneioSaidaVantreck() {
    Page.PaperSize = qrpA4;
    Page.Orientation = poPortrait;
    Page.TopMargin = Page.BottomMargin = 10;
    Page.LeftMargin = Page.RightMargin = 7;
    SetTitulo(QStringLiteral("ROMANEIO DE SAÍDA DE MERCADORIAS"));
    AjustarLargura();
    QRBand4->Enabled = false;
    TQRLabel* digitado = QRBand1->AddLabel(QString(), 0, 54, rsv::Largura);
    digitado->Font = rsv::Normal();
    digitado->Alignment = Qt::AlignRight;
    digitado->OnPrint = [](TQRCustomLabel&, QString& V) {
        V = QStringLiteral("Digitado por: ") + (UsuarioLogado ? UsuarioLogado->GetNome() : QString());
    };
    UsarTransacaoRO(qryItens);
    qryDados.SQL().SetText(QStringLiteral(
        "select distinct n.id, n.documento, n.aobservacao, n.cfop, n.valor_contabil, n.nvalordesc, n.ntotdescit, "
        "n.dvenda, c.acodcliente, c.anome, c.aendereco, c.nnumero, c.abairro, c.acidade, c.auf, c.acep, c.afone, "
        "c.acpf, c.acgc, c.acgf, c.aapelido, c.aponto_referencia pontoref, c.rota_id, r.descricao rota, "
        "n.acodvendedor, v.anome vendedor from notas n left join cliente c on (n.acodcliente = c.acodcliente) "
        "left join cadrotas r on (r.rota_id = c.rota_id) left join vendedores v on (v.acodvendedor = n.acodvendedor "
        "and v.acodempresa = n.acodempresa) where n.id = :id"));
    qryItens.SQL().SetText(QStringLiteral(
        "select p.acodproduto, p.adescricao, p.areferencia, i.nqtde, i.npreco, i.npercdesc, i.npercipi, "
        "i.nvalorliquido, i.nvaloripi, f.afantasia forn from notas_items i inner join notas n on (n.id = i.nota_id) "
        "left join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) "
        "left join fornecedor f on (p.icodforn = f.acodfornecedor) where i.nota_id = :id order by p.acodproduto"));
    CriarNota();
    CriarItens();
    CriarResumo();
}

void TqrRomaneioSaidaVantreck::SetNotaID(int Valor) {
    FNotaID = Valor;
    qryDados.Close();
    qryItens.Close();
    qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(Valor);
    qryItens.ParamByName(QStringLiteral("id")).SetAsInteger(Valor);
}

void TqrRomaneioSaidaVantreck::SetSaldoLimite(Currency Saldo, Currency Limite) {
    FSaldo = Saldo;
    FLimite = Limite;
}

void TqrRomaneioSaidaVantreck::qrGenericoBeforePrint(bool& PrintReport) {
    FItens = 0;
    FQtde = 0;
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrRomaneioSaidaVantreck::CriarNota() {
    using rsv::Par;
    TQRBand& b = *AddBand(rbDetail, 6 * rsv::Linha + 22, QStringLiteral("qrbNota"));
    TDataSet& d = qryDados;
    const auto f = [&d](const char* Nome) { return [&d, Nome] { return rsv::Campo(d, Nome); }; };
    Par(b, "Nº Romaneio:", 0, 0, 200, [&d] { return FormatFloat(QStringLiteral("00000"), rsv::Campo(d, "DOCUMENTO").toDouble()); });
    Par(b, "CFOP:", 200, 0, 110, [&d] { return FormatFloat(QStringLiteral("0000"), rsv::Campo(d, "CFOP").toDouble()); });
    Par(b, "Vendedor:", 310, 0, 270,
        [&d] { return rsv::Campo(d, "ACODVENDEDOR") + QStringLiteral(" - ") + rsv::Campo(d, "VENDEDOR"); });
    Par(b, "Emissão:", 580, 0, 160, [&d] {
        const TField& t = d.FieldByName(QStringLiteral("DVENDA"));
        return t.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), t.AsDateTime());
    });
    Par(b, "Cliente:", 0, rsv::Linha, 480,
        [&d] { return rsv::Campo(d, "ACODCLIENTE") + QStringLiteral(" - ") + rsv::Campo(d, "ANOME"); });
    Par(b, "Fantasia:", 480, rsv::Linha, 260, f("AAPELIDO"));
    Par(b, "Endereço:", 0, 2 * rsv::Linha, rsv::Largura, [&d] {
        return rsv::Campo(d, "AENDERECO") + QStringLiteral(", ") + rsv::Campo(d, "NNUMERO") + QStringLiteral(" - ") +
               rsv::Campo(d, "ABAIRRO") + QStringLiteral(", ") + rsv::Campo(d, "ACIDADE") + QStringLiteral(", ") +
               rsv::Campo(d, "AUF") + QStringLiteral(" - ") + rsv::Mascarar(QStringLiteral("99.999-999"), rsv::Campo(d, "ACEP"));
    });
    Par(b, "CPF/CNPJ:", 0, 3 * rsv::Linha, 250, [&d] { return CpfOuCnpjRomaneio(rsv::Campo(d, "ACPF"), rsv::Campo(d, "ACGC")); });
    Par(b, "IE:", 250, 3 * rsv::Linha, 150, f("ACGF"));
    Par(b, "Origem/Observação:", 400, 3 * rsv::Linha, 340, f("AOBSERVACAO"));
    Par(b, "Fone:", 0, 4 * rsv::Linha, 200, f("AFONE"));
    Par(b, "Rota:", 200, 4 * rsv::Linha, 200, [&d] { return rsv::Campo(d, "ROTA_ID") + QStringLiteral(" - ") + rsv::Campo(d, "ROTA"); });
    Par(b, "Ponto de Referência:", 400, 4 * rsv::Linha, 340, f("PONTOREF"));
    b.AddShape(qrsHorLine, 0, 5 * rsv::Linha + 2, rsv::Largura, 1);
    const struct {
        const char* Titulo;
        qreal Left, Width;
        bool Direita;
    } colunas[] = {{"CÓDIGO", 0, 90, false},         {"DESCRIÇÃO", 92, 230, false}, {"REFERÊNCIA", 324, 90, false},
                   {"FORNECEDOR", 416, 90, false},     {"QTDE", 508, 50, true},       {"VR. UNIT.", 560, 62, true},
                   {"Desc(%)", 624, 50, true},         {"SUBTOTAL", 676, 64, true}};
    for (const auto& c : colunas) {
        TQRLabel* t = b.AddLabel(QString::fromUtf8(c.Titulo), c.Left, 5 * rsv::Linha + 6, c.Width);
        t->Font = FonteRelatorio(10, true);
        if (c.Direita) t->Alignment = Qt::AlignRight;
    }
}

void TqrRomaneioSaidaVantreck::CriarItens() {
    TQRSubDetail* itens = AddSubDetail(QStringLiteral("qrsItens"), qryItens);
    itens->Height = 15;
    const struct {
        const char* Campo;
        qreal Left, Width;
        const char* Mascara;
    } colunas[] = {{"ACODPRODUTO", 0, 90, nullptr}, {"ADESCRICAO", 92, 230, nullptr}, {"AREFERENCIA", 324, 90, nullptr},
                   {"FORN", 416, 90, nullptr},      {"NQTDE", 508, 50, "##0.###"},    {"NPRECO", 560, 62, ",0.00"},
                   {"NPERCDESC", 624, 50, "##0.00"}};
    for (const auto& c : colunas) {
        TQRDBText* t = itens->AddDBText(qryItens, QString::fromLatin1(c.Campo), c.Left, 0, c.Width);
        t->Font = FonteRelatorio(10);
        if (c.Mascara) {
            t->Mask = QString::fromLatin1(c.Mascara);
            t->Alignment = Qt::AlignRight;
        }
    }
    TQRExpr* subtotal = itens->AddExpr([this] {
        return QVariant(FormatCurr(QStringLiteral("###,##0.00"),
                                   qryItens.FieldByName(QStringLiteral("NVALORLIQUIDO")).AsCurrency() +
                                       qryItens.FieldByName(QStringLiteral("NVALORIPI")).AsCurrency()));
    }, 676, 0, 64);
    subtotal->Font = FonteRelatorio(10);
    subtotal->Alignment = Qt::AlignRight;
    itens->BeforePrint = [this](TQRBand&, bool&) {
        ++FItens;
        FQtde += qryItens.FieldByName(QStringLiteral("NQTDE")).AsFloat();
    };
}

void TqrRomaneioSaidaVantreck::CriarResumo() {
    using rsv::Par;
    TQRBand& b = *AddBand(rbSummary, 9 * rsv::Linha + 10, QStringLiteral("qrbResumo"));
    TDataSet& d = qryDados;
    const auto moeda = [&d](const char* Nome) {
        return [&d, Nome] { return FormatFloat(QStringLiteral("###,##0.00"), d.FieldByName(QString::fromLatin1(Nome)).AsFloat()); };
    };
    b.AddShape(qrsHorLine, 0, 2, rsv::Largura, 1);
    Par(b, "Qtd Itens:", 0, 6, 120, [this] { return QString::number(FItens); });
    Par(b, "Qtd Produtos:", 120, 6, 150, [this] { return FormatFloat(QStringLiteral("##0.###"), FQtde); });
    Par(b, "Desc. SubTotal:", 270, 6, 160, moeda("NVALORDESC"));
    Par(b, "Desc. Itens:", 430, 6, 140, moeda("NTOTDESCIT"));
    Par(b, "Valor Total:", 570, 6, 170, moeda("VALOR_CONTABIL"));
    const auto centro = [&b](const char* Texto, qreal Top, qreal Tamanho, bool Forte) {
        TQRLabel* l = b.AddLabel(QString::fromUtf8(Texto), 0, Top, rsv::Largura);
        l->Font = FonteRelatorio(Tamanho, Forte);
        l->Alignment = Qt::AlignHCenter;
    };
    centro("ATENÇÃO! NÃO ACEITAMOS RECLAMAÇÕES POSTERIORES.", 2 * rsv::Linha + 4, 11, true);
    centro("DECLARO PARA OS DEVIDOS FINS QUE CONFERI TODOS OS ITENS ACIMA DESCRIMINADOS.", 3 * rsv::Linha + 4, 10, false);
    // The three signatures on one line of the page's width.
    centro("Autorizado:___/___/_____ Ass.:_______________ Saída:___/___/_____  Ass.:_______________  "
           "Entrega:___/___/_____ Ass.: _______________",
           5 * rsv::Linha, 9, false);
    Par(b, "Seu Débito Atual:", 0, 6 * rsv::Linha + 6, 250, [this] { return QStringLiteral("R$ ") + rsv::Moeda(FSaldo); });
    Par(b, "Seu Limite de Crédito:", 250, 6 * rsv::Linha + 6, 250,
        [this] { return QStringLiteral("R$ ") + rsv::Moeda(FLimite); });
    Par(b, "Disponível para Compra:", 500, 6 * rsv::Linha + 6, 240,
        [this] { return QStringLiteral("R$ ") + rsv::Moeda(FLimite - FSaldo); });
    TQRShape* corte = b.AddShape(qrsHorLine, 0, 9 * rsv::Linha, rsv::Largura, 1);
    corte->Pen.setStyle(Qt::DashLine);
}
