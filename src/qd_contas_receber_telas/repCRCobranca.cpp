#include "repCRCobranca.h"

#include <DateUtils.h>
#include <Forms.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>

namespace repCRCobranca_impl {

const QString MascaraCobranca = QStringLiteral("##,###,##0.00");

}  // namespace repCRCobranca_impl

using namespace repCRCobranca_impl;

TqrCRCobranca::TqrCRCobranca() {
    SetTitulo(QString::fromUtf8("CONTAS A RECEBER PARA COBRANÇA"));
    CriarComponentes();
}

void TqrCRCobranca::CriarComponentes() {
    const QFont fonte = FonteRelatorio(10);
    const QFont negrito = FonteRelatorio(10, true);
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    TQRGroup* vendedor =
        AddGroup(QStringLiteral("qrgVendedor"), [campo] { return QVariant(campo("VENDEDOR").AsString()); }, nullptr);
    vendedor->Header->Height = 18;
    TQRExpr* nomeVendedor = vendedor->Header->AddExpr(
        TQRExpression([campo] { return QVariant(QStringLiteral("Vendedor: ") + campo("VENDEDOR").AsString()); }), 0, 1, 500);
    nomeVendedor->Font = FonteRelatorio(11, true);

    TQRGroup* cliente = AddGroup(
        QStringLiteral("qrgCliente"), [campo] { return QVariant(campo("VENDEDOR").AsString() + u'|' + campo("ANOME").AsString()); },
        nullptr);
    cliente->Header->Height = 150;
    TQRBand* h = cliente->Header;
    const auto linha = [&](const char* Rotulo, qreal Left, qreal Top, std::function<QString()> Valor, qreal Largura = 300) {
        h->AddLabel(QString::fromUtf8(Rotulo), Left, Top, 90)->Font = negrito;
        h->AddExpr(TQRExpression([Valor] { return QVariant(Valor()); }), Left + 92, Top, Largura)->Font = fonte;
    };
    const auto dinheiro = [campo](const char* Nome) {
        return [campo, Nome] { return FormatCurr(MascaraCobranca, campo(Nome).AsCurrency()); };
    };
    linha("Cliente   :", 0, 2, [campo] { return campo("ANOME").AsString(); }, 600);
    linha("Endereço  :", 0, 17, [campo] {
        return campo("AENDERECO").AsString() + QStringLiteral(" - ") + campo("ABAIRRO").AsString() + QStringLiteral(" - ") +
               campo("ACIDADE").AsString() + QStringLiteral(", ") + campo("AUF").AsString() + QStringLiteral(" - ") +
               campo("ACEP").AsString();
    }, 600);
    linha("Fone:", 0, 32, [campo] { return campo("AFONE").AsString(); }, 150);
    linha("Celular:", 260, 32, [campo] { return campo("AFONE").AsString(); }, 150);
    linha("Pt. Refer.:", 0, 47, [campo] { return campo("APONTO_REFERENCIA").AsString(); }, 600);
    linha("Documento :", 0, 62, [campo] { return campo("DOCUMENTO").AsString() + u'/' + campo("DESDOBRAMENTO").AsString(); });
    linha("Vr. Titulo:", 0, 77, dinheiro("VALOR_NOMINAL"), 100);
    linha("Vr. Juros:", 220, 77, dinheiro("JUROS"), 100);
    linha("Vr. Multa:", 440, 77, dinheiro("MULTA"), 100);
    linha("Vr. Desc:", 0, 92, dinheiro("DESCONTO"), 100);
    linha("Abatimento:", 220, 92, dinheiro("VR_ABATIMENTO"), 100);
    linha("Vr. A Receber:", 440, 92, dinheiro("VR_A_PAGAR"), 100);
    linha("Pedido    :", 0, 107, [campo] { return campo("NUM_PED").AsString(); }, 100);
    linha("Data Ped. :", 220, 107, [campo] {
        return campo("DATA_PED").IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), campo("DATA_PED").AsDateTime());
    }, 100);
    linha("NF/CF     :", 440, 107, [campo] { return campo("NUM_NOTA").AsString(); }, 100);
    h->AddLabel(QStringLiteral("Produtos adquiridos:"), 0, 124, 300)->Font = negrito;
    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        bool Valor;
    } colunas[] = {{"Quant", "NQTDE", 0, 50, false},          {"Vr. Unit", "NPRECO", 52, 70, true},
                   {"Código", "ACODPRODUTO", 124, 60, false},  {"Referência", "AREFERENCIA", 186, 90, false},
                   {"Descrição", "ADESCRICAO", 278, 200, false}, {"Marca", "MARCA", 480, 80, false},
                   {"UN", "AUNIDADE", 562, 30, false},        {"Vr. Desc", "", 594, 70, true},
                   {"Vr. Liquido", "VR_LIQ", 666, 80, true}};
    auto* detalhe = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    for (const auto& c : colunas) {
        TQRLabel* t = h->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 138, c.Width);
        t->Font = negrito;
        if (c.Valor) t->Alignment = Qt::AlignRight;
        TQRCustomLabel* valor;
        if (*c.Campo) {
            valor = detalhe->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 0, c.Width);
        } else {
            // The item's gross net value less its net value.
            valor = detalhe->AddExpr(TQRExpression([campo] {
                                         return QVariant::fromValue(campo("NVALORLIQUIDO").AsCurrency() - campo("VR_LIQ").AsCurrency());
                                     }),
                                     c.Left, 0, c.Width);
        }
        valor->Font = fonte;
        if (c.Valor) {
            valor->Alignment = Qt::AlignRight;
            valor->Mask = MascaraCobranca;
        }
    }
}

void TqrCRCobranca::MontarConsulta(IPeriodoPtr Periodo, const QVariant& Parametros) {
    qryDados.Close();
    const QVariantList p = Parametros.toList();
    const auto parametro = [&p](int i) { return i < p.size() ? p[i] : QVariant(); };
    // Days late counted on the program's day (the station's clock, checked
    // against the server's at start-up), so the amounts agree with the screens'.
    const QString dias = QStringLiteral("datediff(day, cr.data_vencto_real, cast(:hoje as date))");
    QString sql = QStringLiteral(
                      "select cr.documento, cr.desdobramento, cr.valor_nominal, c.anome, c.aendereco, c.abairro, "
                      "c.acidade, c.acep, c.auf, c.aponto_referencia, c.afone, v.anome vendedor, n.documento num_nota, "
                      "ni.acodproduto, p.adescricao, p.areferencia, p.marca, p.aunidade, cr.desconto, cr.vr_abatimento, "
                      "ni.nqtde, ni.npreco, ni.nvalorliquido, ni.vr_liq, pd.numero num_ped, cast(pd.dataemissao as date) "
                      "data_ped, cr.juros_cobranca juros, cr.multa_cobranca multa, (cr.valor_nominal - "
                      "cr.vr_abatimento + cr.juros_cobranca + cr.multa_cobranca - cr.desconto) vr_a_pagar from (select "
                      "cr.*, case when %1 > 0 then cast((cr.valor_nominal - cr.vr_abatimento) * tp.njurosmora * 0.01 * "
                      "%1 / 30 as numeric(15,2)) else 0 end juros_cobranca, case when %1 > 0 then "
                      "cast((cr.valor_nominal - cr.vr_abatimento) * tp.npercmulta * 0.01 as numeric(15,2)) else 0 end "
                      "multa_cobranca from contasreceber cr inner join tabparam tp on (cr.acodempresa = tp.acodempresa)) cr "
                      "left join cliente c on (cr.cliente_id = c.acodcliente) left join notas n on (cr.venda_id = n.id) "
                      "left join pedidos pd on (cr.pedido_id = pd.id) left join vendedores v on (n.acodvendedor = "
                      "v.acodvendedor) inner join notas_items ni on (n.id = ni.nota_id) inner join produtos p on "
                      "(ni.acodproduto = p.acodproduto and p.acodempresa = cr.acodempresa) where cr.status = 'A' and "
                      "cr.acodempresa = :acodempresa and ")
                      .arg(dias);
    sql += VarToInt(parametro(0)) == 0 ? QStringLiteral("cr.data_emissao between :dt_ini and :dt_fin")
                                       : QStringLiteral("cr.data_vencto_real between :dt_ini and :dt_fin");
    if (!VarIsNull(parametro(1))) sql += QStringLiteral(" and c.auf = :uf");
    if (!VarIsNull(parametro(4))) sql += QStringLiteral(" and c.abairro like :bairro");
    if (!VarIsNull(parametro(3))) sql += QStringLiteral(" and c.acidade like :cidade");
    if (!VarIsNull(parametro(2))) sql += QStringLiteral(" and pd.vendedor_id = :vendedor");
    sql += QStringLiteral(" order by v.anome, c.abairro, c.anome, cr.documento, cr.desdobramento, ni.id");
    qryDados.SQL().SetText(sql);
    qryDados.ParamByName(QStringLiteral("hoje")).SetAsDateTime(Date());
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    const QVariant ini = Periodo ? Periodo->GetDataInicial() : QVariant();
    const QVariant fin = Periodo ? Periodo->GetDataFinal() : QVariant();
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(ini.isNull() ? TDateTime() : DateOf(VarToDateTime(ini)));
    qryDados.ParamByName(QStringLiteral("dt_fin"))
        .SetAsDateTime(fin.isNull() ? EncodeDate(9999, 12, 31) : EndOfTheDay(VarToDateTime(fin)));
    if (!VarIsNull(parametro(1))) qryDados.ParamByName(QStringLiteral("uf")).SetAsString(VarToStr(parametro(1)));
    if (!VarIsNull(parametro(4))) qryDados.ParamByName(QStringLiteral("bairro")).SetAsString(VarToStr(parametro(4)) + u'%');
    if (!VarIsNull(parametro(3))) qryDados.ParamByName(QStringLiteral("cidade")).SetAsString(VarToStr(parametro(3)) + u'%');
    if (!VarIsNull(parametro(2))) qryDados.ParamByName(QStringLiteral("vendedor")).SetAsInteger(VarToInt(parametro(2)));
    qrlPeriodo->Caption = QStringLiteral("Período de %1 a %2")
                              .arg(ini.isNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(ini)),
                                   fin.isNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(fin)));
}

void TqrCRCobranca::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    auto rel = std::make_unique<TqrCRCobranca>();
    rel->MontarConsulta(std::move(Periodo), Parametros);
    Visualizar(*rel);
}
