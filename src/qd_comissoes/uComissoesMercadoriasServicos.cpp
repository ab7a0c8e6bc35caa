#include "uComissoesMercadoriasServicos.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uVarConst.h>

#include <QStringList>

namespace uComissoesMercadoriasServicos_impl {

QString Lista(std::initializer_list<QString> Codigos) {
    QStringList l(Codigos);
    return l.join(QStringLiteral("', '"));
}

QString Mercadorias() {
    return Lista({TTiposProduto::MercadoriaRevenda(), TTiposProduto::MercadoriaComIPI(),
                  TTiposProduto::MercadoriaInformatica(), TTiposProduto::ProdutoAcabado()});
}
QString Servicos() { return Lista({TTiposProduto::ServicoSemICMS(), TTiposProduto::ServicoComICMS()}); }

// What one kind of participant changes in the statement and in the filter line.
struct TParticipante {
    const char* Titulo;
    const char* Selecao;
    const char* Percentual;
    const char* Juncao;
    const char* Coluna;
    const char* Filtro;
    const char* TipoFiltro;
    const char* Percentuais[3];  // both, participant's, product's
    const char* Consulta;
};

const char* const ConsultaVendedor =
    "select v.acodvendedor cod_participante, v.aapelido nome_participante from vendedores v where v.acodvendedor = :codigo";
const char* const ConsultaMecanico =
    "select m.acodmecanico cod_participante, m.aapelido nome_participante from mecanicos m where m.acodmecanico = :codigo";

const TParticipante Participantes[] = {
    {"Vendedor", "select pe.vendedor_id cod_participante, v.aapelido participante, ", "v.ncomissao",
     " inner join vendedores v on (pe.vendedor_id = v.acodvendedor) ", "pe.vendedor_id", "Vendedor: %.3d-%s",
     "Tipo de Participante: Vendedor",
     {"% usado para o cálculo: Vendedor + Peças/Serviços", "% usado para o cálculo: Vendedor",
      "% usado para o cálculo: Peças/Serviços"},
     ConsultaVendedor},
    {"Corretor", "select pe.corretor_id cod_participante, v.aapelido participante, ", "v.ncomissao",
     " inner join vendedores v on (pe.corretor_id = v.acodvendedor) ", "pe.corretor_id", "Corretor: %.3d-%s",
     "Tipo de Participante: Corretor",
     {"% usado para o cálculo: Corretor + Peças/Serviços", "% usado para o cálculo: Corretor",
      "% usado para o cálculo: Peças/Serviços"},
     ConsultaVendedor},
    {"Recepcionista", "select pe.vendedor_id cod_participante, v.aapelido participante, ", "v.ncomissao",
     " inner join vendedores v on (pe.vendedor_id = v.acodvendedor) ", "pe.vendedor_id", "Recepcionista: %.3d-%s",
     "Tipo de Participante: Recepcionista",
     {"% usado para o cálculo: Recepcionista + Mecânico Peças/Serviços", "% usado para o cálculo: Recepcionista",
      "% usado para o cálculo: Mecânico Peças/Serviços"},
     ConsultaVendedor},
    {"Técnico (Vistoria)", "select pe.mecanico_id cod_participante, m.aapelido participante, ", "m.ncomissao",
     " inner join mecanicos m on (pe.mecanico_id = m.acodmecanico) ", "pe.mecanico_id", "Técnico (Vistoria): %.3d-%s",
     "Tipo de Participante: Técnico(Vistoria)",
     {"% usado para o cálculo: Técnico (Vistoria) + Mecânico Peças/Serviços",
      "% usado para o cálculo: Técnico (Vistoria)", nullptr},
     ConsultaMecanico},
    {"Mecânico Peças/Serviços", "select i.mecanico_id cod_participante, m.aapelido participante, ", "m.ncomissao",
     " inner join mecanicos m on (i.mecanico_id = m.acodmecanico) ", "i.mecanico_id",
     "Mecânico Peças/Serviços: %.3d-%s", "Tipo de Participante: Mecânico Peças/Serviços",
     {"% usado para o cálculo: Técnico (Vistoria) + Mecânico Peças/Serviços",
      "% usado para o cálculo: Técnico (Vistoria)", nullptr},
     ConsultaMecanico},
};

const TParticipante& Participante(TOrigemComissoesMercadoriasServicos Origem, int Tipo) {
    if (Origem == cspPedidos) return Participantes[Tipo == 0 ? 0 : 1];
    return Participantes[Tipo == 0 ? 2 : Tipo == 1 ? 3 : 4];
}

}  // namespace uComissoesMercadoriasServicos_impl

using namespace uComissoesMercadoriasServicos_impl;

QString DireitoComissoesMercadoriasServicos(TOrigemComissoesMercadoriasServicos Origem) {
    return Origem == cspPedidos ? QStringLiteral("P_COMSERVPRDSEP") : QStringLiteral("S_COMSERVPRDSEP");
}

TConsultaComissoesMercadoriasServicos MontarComissoesMercadoriasServicos(TOrigemComissoesMercadoriasServicos Origem,
                                                             const TParamComissoesMercadoriasServicos& P,
                                                             const QString& Empresa) {
    if (!P.PercParticipante && !P.PercProduto)
        throw uAppCore::EValidationError(QString::fromUtf8(
            "A origem do percentual para o cálculo da comissão não foi informado. Verifique e tente novamente"));
    if (P.Status < 0 || P.Status > 4)
        throw uAppCore::EValidationError(
            QString::fromUtf8("O status da OS não foi informado. Verifique e tente novamente"));
    const bool servico = Origem == cspOrdensServico;
    const TParticipante& participante = Participante(Origem, P.Participante);
    const QString valor = servico ? QStringLiteral("(i.qtde * i.valorunit) * (1-(coalesce(i.desconto, 0) * 0.01))")
                                  : QStringLiteral("((i.qtde * i.valorunit) - coalesce(i.vr_desconto, 0))");
    const QString perc = Format(QStringLiteral("(%s + %s)"),
                                {P.PercParticipante ? QString::fromLatin1(participante.Percentual) : QStringLiteral("0.00"),
                                 P.PercProduto ? QStringLiteral("p.ncomisvend") : QStringLiteral("0.00")});
    const auto soma = [&](const QString& Tipos, const QString& Expr, const char* Nome) {
        return QStringLiteral(" sum(case when p.tipoproduto in ('") + Tipos + QStringLiteral("') then ") + Expr +
               QStringLiteral(" else 0 end) ") + QLatin1String(Nome) + u',';
    };
    const QString comissao = QStringLiteral("(") + valor + QStringLiteral(" * ") + perc + QStringLiteral(" * 0.01)");
    TConsultaComissoesMercadoriasServicos c;
    c.Participante = QString::fromUtf8(participante.Titulo);
    QStringList sql;
    sql << QLatin1String(participante.Selecao) << soma(Mercadorias(), valor, "vr_mercadorias") << soma(Servicos(), valor, "vr_servicos")
        << soma(Mercadorias(), comissao, "vr_comissao_mercadorias") + soma(Servicos(), comissao, "vr_comissao_servicos")
        << QStringLiteral(" sum(") + valor + QStringLiteral(") vr_total")
        << QStringLiteral("from itemspedido i") << QStringLiteral(" inner join pedidos pe on (pe.id = i.pedido_id) ")
        << QLatin1String(participante.Juncao)
        << QStringLiteral(" inner join produtos p on (p.acodproduto = i.produto_id and p.acodempresa = "
                          "pe.acodempresa) ");

    QStringList where;
    where << (servico ? QStringLiteral("(pe.tipo = 'R')") : QStringLiteral("(pe.tipo in ('P', 'V', 'S'))"));
    where << QStringLiteral("(pe.acodempresa = :empresa)");
    c.Parametros[QStringLiteral("empresa")] = Empresa;
    if (!P.Codigo.isNull()) {
        where << QStringLiteral("(") + QLatin1String(participante.Coluna) + QStringLiteral(" = :codigo)");
        c.Parametros[QStringLiteral("codigo")] = P.Codigo.toInt();
    }
    if (!servico) where << QStringLiteral("(i.status <> 'C')");
    // Service orders read the conclusion date once they are past the open status.
    const QString data = servico && P.Status >= 1 && P.Status <= 3 ? QStringLiteral("pe.dataconclusao")
                                                                  : QStringLiteral("pe.dataemissao");
    where << QStringLiteral("(") + data + QStringLiteral(" between :dt_ini and :dt_fin)");
    c.Parametros[QStringLiteral("dt_ini")] = QVariant::fromValue(DateOf(P.DataIni));
    c.Parametros[QStringLiteral("dt_fin")] = QVariant::fromValue(EndOfTheDay(P.DataFin));
    const char* const status[] = {"(pe.status = 'A')", "(pe.status = 'P')", "(pe.status = 'B')",
                                  "(pe.lfaturado = 'T')", "(pe.status <> 'C')"};
    where << QLatin1String(status[P.Status]);
    int textoPerc = 0;
    if (P.PercParticipante && P.PercProduto)
        where << QStringLiteral("(") + QLatin1String(participante.Percentual) + QStringLiteral(" + p.ncomisvend > 0)");
    else if (P.PercParticipante) {
        where << QStringLiteral("(") + QLatin1String(participante.Percentual) + QStringLiteral(" > 0)");
        textoPerc = 1;
    } else {
        textoPerc = 2;
        if (participante.Percentuais[2]) where << QStringLiteral("(p.ncomisvend > 0)");
    }
    sql << QStringLiteral("where ") + where.join(QStringLiteral(" and ")) << QStringLiteral("group by 1, 2")
        << (P.Ordem == 0 ? QStringLiteral("order by 5 desc") : QStringLiteral("order by 6 desc"));
    c.Sql = sql.join(u'\n');

    QStringList filtros;
    if (!P.Codigo.isNull()) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QLatin1String(participante.Consulta));
        q->ParamByName(QStringLiteral("codigo")).SetAsInteger(P.Codigo.toInt());
        q->Open();
        if (!q->IsEmpty())
            filtros << Format(QString::fromUtf8(participante.Filtro),
                              {q->Fields()[0].AsInteger(), q->Fields()[1].AsString()});
    }
    const char* const textosStatus[][5] = {
        {"Status: Abertos", "Status: Ag. Pagamento", "Status: Baixados", "Status: Faturados", "Status: Todos"},
        {"Status: Abertos", "Status: Ag. Pagamento", "Status: Baixado", "Status: Faturados", "Status: Todas"}};
    filtros << QString::fromUtf8(textosStatus[servico][P.Status]) << QString::fromUtf8(participante.TipoFiltro);
    if (participante.Percentuais[textoPerc]) filtros << QString::fromUtf8(participante.Percentuais[textoPerc]);
    filtros << (P.Ordem == 0 ? QString::fromUtf8("Ordem: Vr. Comissão Peças")
                             : QString::fromUtf8("Ordem: Vr. Comissão Serviços"));
    c.Filtros = QStringLiteral("Filtros Aplicados: ") + filtros.join(QStringLiteral(" / "));
    return c;
}
