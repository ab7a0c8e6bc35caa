#include "uPesquisaCredito.h"

#include <QDate>
#include <QDateTime>

QStringList uPesquisaCredito::NomesCampos() {
    return {QStringLiteral("Código do Cliente"),     QStringLiteral("CPF/CNPJ do Cliente"),
            QStringLiteral("Nome do Cliente"),       QStringLiteral("Data de Lançamento do Crédito"),
            QStringLiteral("Número da Devolução"),   QStringLiteral("Chave de Acesso NF-e"),
            QStringLiteral("Número do Pedido")};
}

uPesquisaCredito::TConsulta uPesquisaCredito::Montar(int Campo, const QString& Texto, const QString& Empresa) {
    TConsulta c;
    c.Campos = QStringLiteral(
        "cl.id num_credito, c.acodcliente, c.anome, cr.cpf_cnpj, cl.dh_lanc, cl.cod_op, cast(case cl.cod_op when "
        "'00' then 'Lançamento' when '01' then 'Lanç. Avulso' when '10' then 'Uso' when '20' then 'Estorno' when "
        "'21' then 'Estorno Lanç.' when '30' then 'Ressarcimento' when '31' then 'Ressarcimento Avulso' else "
        "cl.cod_op end as varchar(30)) desc_op, cl.valor, cl.nota_id, n.dvenda dh_nfe, n.documento num_doc_nfe, "
        "n.chave_acesso chave_acesso_nfe, cl.pedido_id, cast(case p.tipo when 'P' then 'Pré-Venda' when 'V' then "
        "'DAV' when 'S' then 'OS Ped.' when 'R' then 'OS Service' end as varchar(20)) tipo_ped, p.numero num_ped, "
        "p.dataemissao dh_ped, p.valorpedido vr_ped, cl.devolucao_id, d.numero num_dev, d.dh_emissao dh_dev, cr.vr_saldo");
    // One customer row per holder, the lowest code: a CPF registered twice
    // would otherwise show each credit twice.
    c.Tabelas = QStringLiteral(
        "creditos cr inner join cliente c on (c.acodcliente = (select min(x.acodcliente) from cliente x where "
        "x.acpf = cr.cpf_cnpj or x.acgc = cr.cpf_cnpj)) inner join creditos_lanc cl on (cr.id = cl.credito_id) "
        "left join notas n on (cl.nota_id = n.id) left join devolucoes d on (cl.devolucao_id = d.id) left join "
        "pedidos p on (cl.pedido_id = p.id)");
    c.Condicoes << QStringLiteral("cl.devolucao_id is not null") << QStringLiteral("cl.acodempresa = :empresa");
    c.Parametros.insert(QStringLiteral("empresa"), Empresa);
    static const char* const Ordens[] = {"c.acodcliente", "cr.cpf_cnpj", "c.anome",  "cl.dh_lanc",
                                         "d.numero",      "n.chave_acesso", "p.numero"};
    c.Ordem = QLatin1String(Campo >= 0 && Campo <= NumeroPedido ? Ordens[Campo] : Ordens[0]);
    const QString texto = Texto.trimmed();
    if (texto.isEmpty()) return c;
    const auto comeca = [&c](const QString& Coluna, const QString& Valor) {
        c.Condicoes << QStringLiteral("%1 like :texto").arg(Coluna);
        c.Parametros.insert(QStringLiteral("texto"), Valor.contains(u'%') ? Valor : Valor + u'%');
    };
    const auto numero = [&c, &texto](const char* Coluna) {
        bool ok = false;
        const qlonglong n = texto.toLongLong(&ok);
        c.Condicoes << QStringLiteral("%1 = :numero").arg(QLatin1String(Coluna));
        c.Parametros.insert(QStringLiteral("numero"), ok && n >= 0 && n <= 2147483647 ? int(n) : -1);
    };
    switch (Campo) {
        case CodigoCliente: comeca(QStringLiteral("cast(c.acodcliente as varchar(11))"), texto); break;
        case CpfCnpj: {
            QString digitos;
            for (QChar ch : texto)
                if (ch.isDigit() || ch == u'%') digitos += ch;
            comeca(QStringLiteral("cr.cpf_cnpj"), digitos);
            break;
        }
        case NomeCliente:
            comeca(QStringLiteral("(cast(c.anome as varchar(60) character set ISO8859_1) collate PT_BR)"), texto);
            break;
        case DataLancamento: {
            QDate dia = QDate::fromString(texto.left(10), QStringLiteral("dd/MM/yyyy"));
            if (!dia.isValid()) dia = QDate(1900, 1, 1);
            c.Condicoes << QStringLiteral("cl.dh_lanc between :inicio and :fim");
            c.Parametros.insert(QStringLiteral("inicio"), QDateTime(dia, QTime(0, 0)));
            c.Parametros.insert(QStringLiteral("fim"), QDateTime(dia, QTime(23, 59, 59, 999)));
            break;
        }
        case NumeroDevolucao: numero("d.numero"); break;
        case ChaveAcesso: comeca(QStringLiteral("n.chave_acesso"), texto); break;
        case NumeroPedido: numero("p.numero"); break;
        default: break;
    }
    return c;
}
