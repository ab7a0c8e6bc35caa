#include "uPesquisaRMA.h"

#include <SysUtils.h>

#include <QDate>
#include <QDateTime>

namespace uPesquisaRMA_impl {

QString Like(const QString& Texto) { return Texto.contains(u'%') ? Texto : Texto + u'%'; }

}  // namespace uPesquisaRMA_impl

QStringList uPesquisaRMA::NomesCampos() {
    return {QStringLiteral("Número"),
            QStringLiteral("Descrição"),
            QStringLiteral("Motivo"),
            QStringLiteral("Data da Abertura"),
            QStringLiteral("Data da Conclusão"),
            QStringLiteral("Código do Produto"),
            QStringLiteral("Referência do Produto"),
            QStringLiteral("Código de Barras do Produto"),
            QStringLiteral("Descrição do Produto"),
            QStringLiteral("Número de Série"),
            QStringLiteral("Número RMA Fabricante"),
            QStringLiteral("Chave de Acesso (Venda)"),
            QStringLiteral("Chave de Acesso (Entrada)"),
            QStringLiteral("Chave de Acesso (Remessa)"),
            QStringLiteral("Chave de Acesso (Retorno)"),
            QStringLiteral("Chave de Acesso (Saída)")};
}

uPesquisaRMA::TConsulta uPesquisaRMA::Montar(int Campo, const QString& Texto, const QString& Empresa, int ClienteId) {
    using uPesquisaRMA_impl::Like;
    TConsulta c;
    c.Campos = QStringLiteral(
        "r.id, r.numero, m.codigo cod_motivo, m.descricao descr_motivo, r.acodproduto, p.areferencia ref_produto, "
        "p.acodbarras cod_barras_produto, p.adescricao descr_produto, (cast(substring(r.descricao from 1 for 500) "
        "as varchar(500) character set ISO8859_1) collate PT_BR) descricao, r.num_serie, r.dh_abertura, r.status, "
        "r.dh_conclusao, r.num_rma_fabricante, cast(case r.status when '1' then 'Ag. Entrada de Mercadoria' when '2' "
        "then 'Ag. Envio p/ Fabricante' when '3' then 'Ag. Retorno do Fabricante' when '8' then 'Ag. Entrega ao "
        "Cliente' when '9' then 'Concluído' when 'C' then 'Cancelado' end as varchar(30)) descr_status, "
        "r.chave_acesso_venda, n_ent.chave_acesso chave_acesso_entrada, n_rem.chave_acesso chave_acesso_remessa, "
        "n_ret.chave_acesso chave_acesso_retorno, n_sai.chave_acesso chave_acesso_saida");
    c.Tabelas = QStringLiteral(
        "rma r left join produtos p on (r.acodproduto = p.acodproduto and p.acodempresa = r.acodempresa) left join "
        "rma_motivos m on (r.motivo_id = m.id) left join notas n_ent on (r.nota_entrada_id = n_ent.id) left join "
        "notas n_rem on (r.nota_remessa_id = n_rem.id) left join notas n_ret on (r.nota_retorno_id = n_ret.id) left "
        "join notas n_sai on (r.nota_saida_id = n_sai.id)");
    c.Condicoes << QStringLiteral("r.acodempresa = :empresa");
    c.Parametros.insert(QStringLiteral("empresa"), Empresa);
    if (ClienteId > 0) {
        c.Condicoes << QStringLiteral("r.cliente_id = :cliente");
        c.Parametros.insert(QStringLiteral("cliente"), ClienteId);
    }
    static const char* const Ordens[] = {"r.numero",        "r.numero",      "m.descricao",  "r.dh_abertura",
                                         "r.dh_conclusao",  "r.acodproduto", "p.areferencia", "p.acodbarras",
                                         "p.adescricao",    "r.num_serie",   "r.num_rma_fabricante",
                                         "r.chave_acesso_venda", "n_ent.chave_acesso", "n_rem.chave_acesso",
                                         "n_ret.chave_acesso", "n_sai.chave_acesso"};
    // The page's bound rides on the order, the one part of the statement the
    // dialog builds after it.
    c.Ordem = QLatin1String(Campo >= 0 && Campo <= ChaveSaida ? Ordens[Campo] : Ordens[0]) +
              QStringLiteral(" rows %1").arg(TamanhoPagina);
    const QString texto = Texto.trimmed();
    if (texto.isEmpty()) return c;
    const auto like = [&c, &texto](const char* Coluna) {
        c.Condicoes << QStringLiteral("(%1 like :texto)").arg(QLatin1String(Coluna));
        c.Parametros.insert(QStringLiteral("texto"), Like(texto));
    };
    const auto igual = [&c, &texto](const char* Coluna) {
        c.Condicoes << QStringLiteral("%1 = :texto").arg(QLatin1String(Coluna));
        c.Parametros.insert(QStringLiteral("texto"), texto);
    };
    switch (Campo) {
        case Numero: {
            bool ok = false;
            const qlonglong n = texto.toLongLong(&ok);
            c.Condicoes << QStringLiteral("r.numero = :numero");
            c.Parametros.insert(QStringLiteral("numero"), ok && n >= 0 && n <= 2147483647 ? int(n) : -1);
            break;
        }
        case Descricao:
            like("(cast(substring(r.descricao from 1 for 5000) as varchar(5000) character set ISO8859_1) collate "
                 "PT_BR)");
            break;
        case Motivo: like("(cast(m.descricao as varchar(80) character set ISO8859_1) collate PT_BR)"); break;
        case DataAbertura:
        case DataConclusao: {
            const QDate dia = QDate::fromString(texto.left(10), QStringLiteral("dd/MM/yyyy"));
            c.Condicoes << QStringLiteral("%1 between :inicio and :fim")
                               .arg(Campo == DataAbertura ? QStringLiteral("r.dh_abertura")
                                                          : QStringLiteral("r.dh_conclusao"));
            const QDate d = dia.isValid() ? dia : QDate(1900, 1, 1);
            c.Parametros.insert(QStringLiteral("inicio"), QDateTime(d, QTime(0, 0)));
            c.Parametros.insert(QStringLiteral("fim"), QDateTime(d, QTime(23, 59, 59, 999)));
            break;
        }
        case CodigoProduto: igual("r.acodproduto"); break;
        case ReferenciaProduto: like("(cast(p.areferencia as varchar(100) character set ISO8859_1) collate PT_BR)"); break;
        case CodigoBarras: igual("p.acodbarras"); break;
        case DescricaoProduto: like("(cast(p.adescricao as varchar(45) character set ISO8859_1) collate PT_BR)"); break;
        case NumeroSerie: like("r.num_serie"); break;
        case NumeroRMAFabricante: like("r.num_rma_fabricante"); break;
        case ChaveVenda: like("r.chave_acesso_venda"); break;
        case ChaveEntrada: like("n_ent.chave_acesso"); break;
        case ChaveRemessa: like("n_rem.chave_acesso"); break;
        case ChaveRetorno: like("n_ret.chave_acesso"); break;
        case ChaveSaida: like("n_sai.chave_acesso"); break;
        default: break;
    }
    return c;
}

QString uPesquisaRMA::Sql(const TConsulta& C) {
    return QStringLiteral("select %1 from %2 where %3 order by %4")
        .arg(C.Campos, C.Tabelas, C.Condicoes.join(QStringLiteral(" and ")), C.Ordem);
}
