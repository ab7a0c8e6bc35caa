#include "repListagemFaturas.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmEmpresas.h>

namespace repListagemFaturas_impl {

const QString MascaraListagem = QStringLiteral("###,###,##0.00");

}  // namespace repListagemFaturas_impl

using namespace repListagemFaturas_impl;

TqrListagemFaturas::TqrListagemFaturas() {
    SetTitulo(QStringLiteral("LISTAGEM DE FATURAS"));
    SetExibirQtdeItens(false);
    qryNotas.SQL().SetText(QStringLiteral(
        "select i.*, n.documento, n.dvenda, n.valor_contabil, p.numero from faturas_items i left join notas n on "
        "(i.nota_id = n.id) left join pedidos p on(n.pedido_id = p.id) where i.fatura_id = :fatura_id and i.nota_id "
        "is not null order by n.documento"));
    UsarTransacaoRO(qryNotas);
    qryDados.BeforeClose = [this](TDataSet&) { qryNotas.Close(); };
    CriarComponentes();
}

TqrListagemFaturas::~TqrListagemFaturas() { qryDados.BeforeClose = nullptr; }

void TqrListagemFaturas::CriarComponentes() {
    const QFont fonte = FonteRelatorio(10);
    const QFont negrito = FonteRelatorio(10, true);
    qrbInfoComplementar->Enabled = true;
    qrbInfoComplementar->Height = 18;
    qrlStatusListagem = qrbInfoComplementar->AddLabel(QString(), 0, 2, 250);
    qrlStatusListagem->Font = negrito;
    qrlPeriodo = qrbInfoComplementar->AddLabel(QString(), 260, 2, 400);
    qrlPeriodo->Font = negrito;

    const struct {
        const char* Titulo;
        qreal Left, Width;
    } colunas[] = {{"FATURA N°", 0, 80},   {"CLIENTE", 84, 290},    {"DT. EMISS.", 378, 80},
                   {"DT. FINAL.", 462, 80}, {"ASSINATURA", 546, 110}, {"STATUS", 660, 70}};
    qrbColumnHeader->Height = 18;
    for (const auto& c : colunas)
        qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width)->Font = negrito;

    qrbDetail->Height = 56;
    const auto campo = [&](const char* Campo, int Coluna) {
        TQRDBText* t = qrbDetail->AddDBText(qryDados, QLatin1String(Campo), colunas[Coluna].Left, 2, colunas[Coluna].Width);
        t->Font = negrito;
        return t;
    };
    campo("DOCUMENTO", 0);
    TQRExpr* cliente = qrbDetail->AddExpr(TQRExpression([this] {
                                              return QVariant(qryDados.FieldByName(QStringLiteral("CLIENTE_ID")).AsString() +
                                                              QStringLiteral(" - ") +
                                                              qryDados.FieldByName(QStringLiteral("ANOME")).AsString());
                                          }),
                                          colunas[1].Left, 2, colunas[1].Width);
    cliente->Font = negrito;
    campo("DATA_EMISSAO", 2)->Mask = QStringLiteral("dd/mm/yyyy");
    campo("DATA_FINAL", 3)->Mask = QStringLiteral("dd/mm/yyyy");
    campo("ANOMEUSUARIO_ASSINATURA", 4);
    qrlStatusFatura = qrbDetail->AddLabel(QString(), colunas[5].Left, 2, colunas[5].Width);
    qrlStatusFatura->Font = negrito;
    qrbDetail->AddLabel(QStringLiteral("OBS.: "), 0, 19)->Font = negrito;
    qrbDetail->AddDBText(qryDados, QStringLiteral("OBSERVACAO"), 50, 19, 420)->Font = fonte;
    qrbDetail->AddLabel(QStringLiteral("VENDEDOR:"), 480, 19)->Font = negrito;
    qrbDetail->AddDBText(qryDados, QStringLiteral("VENDEDOR"), 560, 19, 170)->Font = fonte;
    const struct {
        const char* Titulo;
        qreal Left, Width;
    } notas[] = {{"NF N°", 40, 90}, {"DT. VENDA", 140, 90}, {"VALOR NF.", 240, 110}};
    for (const auto& n : notas) {
        TQRLabel* l = qrbDetail->AddLabel(QString::fromUtf8(n.Titulo), n.Left, 37, n.Width);
        l->Font = negrito;
        if (n.Left == 240) l->Alignment = Qt::AlignRight;
    }

    qrsdNotas = AddSubDetail(QStringLiteral("qrsdNotas"), qryNotas);
    qrsdNotas->Height = 16;
    qrsdNotas->AddDBText(qryNotas, QStringLiteral("DOCUMENTO"), notas[0].Left, 1, notas[0].Width)->Font = fonte;
    TQRDBText* venda = qrsdNotas->AddDBText(qryNotas, QStringLiteral("DVENDA"), notas[1].Left, 1, notas[1].Width);
    venda->Font = fonte;
    venda->Mask = QStringLiteral("dd/mm/yyyy");
    TQRDBText* valor = qrsdNotas->AddDBText(qryNotas, QStringLiteral("VALOR_CONTABIL"), notas[2].Left, 1, notas[2].Width);
    valor->Font = fonte;
    valor->Mask = MascaraListagem;
    valor->Alignment = Qt::AlignRight;
    qrsdNotas->BeforePrint = [this](TQRBand&, bool&) {
        const Currency v = qryNotas.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
        FTotalFatura += v;
        FAcumulado += v;
    };

    auto* rodape = AddBand(rbGroupFooter, 22, QStringLiteral("qrbRodapeFatura"));
    rodape->AddLabel(QStringLiteral("TOTAL: "), 140, 2)->Font = negrito;
    qrlTotal = rodape->AddLabel(QString(), notas[2].Left, 2, notas[2].Width);
    qrlTotal->Font = negrito;
    qrlTotal->Alignment = Qt::AlignRight;
    rodape->AddLabel(QStringLiteral("ACUMULADO:"), 400, 2)->Font = negrito;
    qrlAcumulado = rodape->AddLabel(QString(), 500, 2, 120);
    qrlAcumulado->Font = negrito;
    qrlAcumulado->Alignment = Qt::AlignRight;
    rodape->BeforePrint = [this](TQRBand&, bool&) {
        qrlTotal->Caption = FormatCurr(MascaraListagem, FTotalFatura);
        qrlAcumulado->Caption = FormatCurr(MascaraListagem, FAcumulado);
    };
    qrsdNotas->FooterBand = rodape;
}

void TqrListagemFaturas::MontarConsulta() {
    qryDados.Close();
    QString sql = QStringLiteral(
        "select f.id, f.documento, f.cliente_id, f.observacao, f.data_emissao, f.acodempresa, f.id fatura_id, "
        "f.acodusuario, c.anome, f.status, f.anomeusuario_assinatura, f.vr_entrada, f.data_final, v.aapelido vendedor, "
        "sum(n.valor_contabil) vr_fatura from faturas f left join cliente c on (f.cliente_id = c.acodcliente) left "
        "join faturas_items i on (f.id = i.fatura_id) left join notas n on (i.nota_id = n.id) left join vendedores v "
        "on (f.vendedor_id = v.acodvendedor) where f.tipofatura = 'R' and f.acodempresa = :acodempresa and ");
    sql += FiltrarPor == dtFinalizacao ? QStringLiteral("f.data_final between :dt_ini and :dt_fin")
                                       : QStringLiteral("f.data_emissao between :dt_ini and :dt_fin");
    if (ClienteId > 0) sql += QStringLiteral(" and f.cliente_id = :cliente_id");
    if (VendedorId > 0) sql += QStringLiteral(" and v.acodvendedor = :vendedor_id");
    sql += Status == stAbertas      ? QStringLiteral(" and f.status = 'A'")
           : Status == stFinalizadas ? QStringLiteral(" and f.status = 'F'")
                                     : QStringLiteral(" and f.status in ('A', 'F')");
    sql += QStringLiteral(" group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    sql += OrdenarPorVendedor ? QStringLiteral(" order by 14, 2") : QStringLiteral(" order by 2, 14");
    qryDados.SQL().SetText(sql);
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(DateOf(DataIni));
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFin));
    if (ClienteId > 0) qryDados.ParamByName(QStringLiteral("cliente_id")).SetAsInteger(ClienteId);
    if (VendedorId > 0) qryDados.ParamByName(QStringLiteral("vendedor_id")).SetAsInteger(VendedorId);
    const char* status[] = {"Status: Aberto", "Status: Finalizado", "Status: Ambos"};
    qrlStatusListagem->Caption = QLatin1String(status[Status]);
    qrlPeriodo->Caption = QStringLiteral("Período de %1 ate %2")
                              .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataIni),
                                   FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataFin));
}

void TqrListagemFaturas::qrGenericoBeforePrint(bool& PrintReport) {
    // Each run of the layout counts from zero.
    FAcumulado = Currency();
    FTotalFatura = Currency();
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
}

void TqrListagemFaturas::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrCustomListagem::qrbDetailBeforePrint(Sender, PrintBand);
    FTotalFatura = Currency();
    qrlStatusFatura->Caption = qryDados.FieldByName(QStringLiteral("STATUS")).AsString() == QLatin1String("F")
                                   ? QStringLiteral("Finalizada")
                                   : QStringLiteral("Aberta");
    qryNotas.Close();
    qryNotas.ParamByName(QStringLiteral("fatura_id")).SetAsInteger(qryDados.FieldByName(QStringLiteral("ID")).AsInteger());
}
