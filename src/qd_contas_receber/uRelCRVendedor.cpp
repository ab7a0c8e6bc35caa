#include "uRelCRVendedor.h"

#include <Cp1252.h>
#include <IBQuery.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>

namespace uRelCRVendedor_impl {

const QString Regua = QStringLiteral("+") + QString(128, u'-') + QStringLiteral("+");
const QString Separador = QStringLiteral(
    "| +-----------------------+--------------+--------------+----------+----------+---------------------------------"
    "--+------+---------+");
const QString Titulos = QStringLiteral(
    "|    Documento              Vr Em Aberto    Vr Recebido   Dt Venc.   Dt Pgto    Cliente                         "
    "   Status  Tp Doc  |");

QString Dinheiro(Currency Valor) { return FormatCurr(QStringLiteral("###,###,##0.00"), Valor); }

QString DataPgto(const TField& Campo) {
    return Campo.IsNull() ? QStringLiteral("--------") : FormatDateTime(QStringLiteral("dd/mm/yy"), Campo.AsDateTime());
}

}  // namespace uRelCRVendedor_impl

using namespace uRelCRVendedor_impl;

QByteArray TRelCRVendedor::Gerar(const TParamRelCRVendedor& P) {
    TIBQuery q;
    const TDBContext ctx = TDBContext::Compartilhado();
    q.SetDatabase(ctx.Database);
    q.SetTransaction(ctx.Transaction);
    QString sql = QStringLiteral(
        "select case cr.status when 'A' then 'Aber' when 'B' then 'Baix' when 'C' then 'Canc' end desc_status, case "
        "cr.tipo_doc when 'D' then 'Duplic' when 'C' then 'Cheque' when 'T' then 'Cartao' when 'B' then 'Boleto' when "
        "'O' then 'Outros' end tipodoc, cr.documento, cr.valor_nominal, cr.data_emissao, cr.data_pgto, cr.valor_pago, "
        "cr.data_vencto, c.acodcliente, c.anome nome_cliente, v.acodvendedor, v.anome nome_vendedor, cr.juros, "
        "cr.multa, cr.desconto, cr.vr_abatimento, cr.data_vencto_real, cr.status from contasreceber cr inner join notas "
        "n on(cr.venda_id = n.id) inner join vendedores v on(n.acodvendedor = v.acodvendedor) inner join cliente c "
        "on(cr.cliente_id = c.acodcliente) where cr.data_vencto between :data_ini and :data_fin and cr.acodempresa = "
        ":acodempresa");
    if (P.VendedorId > 0) sql += QStringLiteral(" and n.acodvendedor = :acodvendedor");
    if (P.Status == TParamRelCRVendedor::stAbertos) sql += QStringLiteral(" and cr.status = 'A'");
    if (P.Status == TParamRelCRVendedor::stBaixados) sql += QStringLiteral(" and cr.status = 'B'");
    sql += QStringLiteral(" order by v.acodvendedor, cr.data_vencto");
    q.SQL().SetText(sql);
    q.ParamByName(QStringLiteral("data_ini")).SetAsDateTime(DateOf(P.DataIni));
    q.ParamByName(QStringLiteral("data_fin")).SetAsDateTime(EndOfTheDay(P.DataFin));
    q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    if (P.VendedorId > 0) q.ParamByName(QStringLiteral("acodvendedor")).SetAsInteger(P.VendedorId);
    q.Open();

    QStringList linhas;
    QString texto = QString::fromLatin1("\x1b@\x1bx\x00\x1b" "2\x1b" "CB\x1bO\x1bP\x0f", 15);
    const auto escrever = [&](const QString& Linha) { texto += Linha + QStringLiteral("\r\n"); };
    const auto campo = [&q](const char* Nome) -> TField& { return q.FieldByName(QLatin1String(Nome)); };
    const QString empresa = EmpresaAtual ? EmpresaAtual->GetRazaoSocial() : QString();
    const QString endereco = EmpresaAtual ? EmpresaAtual->GetEnderecoCompleto() : QString();
    const QString periodo = QStringLiteral("PERIODO DE: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), P.DataIni) +
                            QStringLiteral(" a ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), P.DataFin);
    const auto totais = [&](const QString& Rotulo, Currency Aberto, Currency Pago) {
        escrever(Separador);
        escrever(Format(QStringLiteral("| | %-21.21s | %12.12s | %12.12s | %8.8s | %8.8s | %33.33s | %-4.4s | %-7.7s |"),
                        {Rotulo, Dinheiro(Aberto), Dinheiro(Pago), QString(), QString(), QString(), QString(), QString()}));
        escrever(Separador);
    };

    int l = 0, pagina = 0;
    Currency abertoVendedor, pagoVendedor, abertoGeral, pagoGeral;
    while (!q.Eof()) {
        const int vendedor = campo("ACODVENDEDOR").AsInteger();
        const QString nomeVendedor = campo("NOME_VENDEDOR").AsString();
        if (l == 0) {
            ++pagina;
            escrever(Regua);
            escrever(Format(QStringLiteral("| %-105.105s DATA  : %s |"),
                            {empresa, FormatDateTime(QStringLiteral("dd/mm/yy hh:nn"), Now())}));
            escrever(Format(QStringLiteral("| %-128.128s |"), {endereco}));
            escrever(Format(QStringLiteral("| %-128.128s |"), {QStringLiteral("RELATORIO DE CONTAS A RECEBER POR VENDEDOR")}));
            escrever(Format(QStringLiteral("| %-95.95s"), {QString()}) + QString(34, u' ') + u'|');
            escrever(Format(QStringLiteral("| %-118.118s PAG: %4.4s |"), {periodo, Format(QStringLiteral("%.3d"), {pagina})}));
            escrever(Regua);
            l = 7;
        }
        if (l > 7) {
            escrever(Regua);
            ++l;
        }
        escrever(Format(QStringLiteral("| VENDEDOR: %-30.30s %-86.86s  |"),
                        {QString::number(vendedor) + QStringLiteral(" - ") + nomeVendedor, QString()}));
        escrever(u'|' + QString(130, u' ') + u'|');
        escrever(Titulos);
        escrever(Separador);
        l += 4;
        do {
            Currency aberto;
            if (campo("STATUS").AsString().trimmed() == QLatin1String("A")) {
                int dias = 0;
                Currency juros, multa;
                TContasReceber::CalcularJurosMultaDoRegistro(q, dias, juros, multa, aberto);
            }
            const Currency pago = campo("VALOR_PAGO").AsCurrency();
            abertoVendedor = abertoVendedor + aberto;
            pagoVendedor = pagoVendedor + pago;
            abertoGeral = abertoGeral + aberto;
            pagoGeral = pagoGeral + pago;
            escrever(Format(
                QStringLiteral("| | %-21.21s | %12.2n | %12.2n | %8.8s | %8.8s | %5.5s-%-27.27s | %-4.4s | %-7.7s |"),
                {campo("DOCUMENTO").AsString(), aberto, pago,
                 FormatDateTime(QStringLiteral("dd/mm/yy"), campo("DATA_VENCTO").AsDateTime()), DataPgto(campo("DATA_PGTO")),
                 QStringLiteral("%1").arg(campo("ACODCLIENTE").AsInteger(), 5, 10, QLatin1Char('0')),
                 campo("NOME_CLIENTE").AsString(), campo("DESC_STATUS").AsString().trimmed(),
                 campo("TIPODOC").AsString().trimmed()}));
            ++l;
            q.Next();
        } while (!q.Eof() && campo("ACODVENDEDOR").AsInteger() == vendedor && l < LinhasPorPagina);
        if (q.Eof() || campo("ACODVENDEDOR").AsInteger() != vendedor) {
            totais(QStringLiteral("Totais"), abertoVendedor, pagoVendedor);
            l += 3;
            abertoVendedor = pagoVendedor = Currency();
        }
        if (l >= LinhasPorPagina) {
            texto += Regua + QStringLiteral("\r\n\x1b\x0c");
            l = 0;
        }
    }
    totais(QStringLiteral("Total Geral"), abertoGeral, pagoGeral);
    escrever(Regua);
    return Cp1252::Encode(texto);
}

QList<QPair<int, QString>> TRelCRVendedor::Vendedores() {
    TIBQuery q;
    const TDBContext ctx = TDBContext::Compartilhado();
    q.SetDatabase(ctx.Database);
    q.SetTransaction(ctx.Transaction);
    q.SQL().SetText(QStringLiteral("select v.acodvendedor, v.anome from vendedores v order by anome"));
    q.Open();
    QList<QPair<int, QString>> vendedores;
    for (; !q.Eof(); q.Next()) vendedores.append({q.Fields()[0].AsInteger(), q.Fields()[1].AsString()});
    return vendedores;
}
