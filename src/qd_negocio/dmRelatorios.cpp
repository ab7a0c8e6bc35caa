#include "dmRelatorios.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <uAppCore.h>

#include <QRegularExpression>

TRelatorios* Relatorios = nullptr;

namespace dmRelatorios_impl {

// The customer profile whose commission is paid per sale.
constexpr int PerfilComissaoPorVenda = 1;

QVariant Instante(TDateTime Data) { return QVariant::fromValue(Data); }

// A date that may be Null cut to the start of its day, or with Fim to its
// last instant; Null stays Null (no bound).
QVariant Dia(const QVariant& Data, bool Fim) {
    if (Data.isNull()) return {};
    const TDateTime d = VarToDateTime(Data);
    return Instante(Fim ? TRelatorios::FimDoDia(d) : TRelatorios::InicioDoDia(d));
}

// A console order as a report may append it: columns with an optional alias
// and direction, nothing else.
bool OrdemValida(const QString& Ordem) {
    static const QRegularExpression termo(QStringLiteral(
        R"(^\s*[A-Za-z_][A-Za-z0-9_$]*(\.[A-Za-z_][A-Za-z0-9_$]*)?(\s+(asc|desc|ASC|DESC))?\s*$)"));
    if (Ordem.trimmed().isEmpty()) return true;
    for (const QString& t : Ordem.split(u','))
        if (!termo.match(t).hasMatch()) return false;
    return true;
}

}  // namespace dmRelatorios_impl

using namespace dmRelatorios_impl;

void TRelatorios::RegistrarRelatorio(const QString& Classe, TVisualizador Visualizador) {
    FVisualizadores.insert(Classe, std::move(Visualizador));
}

TDateTime TRelatorios::InicioDoDia(TDateTime Data) { return StartOfTheDay(Data); }

TDateTime TRelatorios::FimDoDia(TDateTime Data) { return EndOfTheDay(Data); }

void TRelatorios::Visualizar(const TPedidoRelatorio& Pedido) const {
    const TVisualizador v = FVisualizadores.value(Pedido.Classe);
    // A report this build does not carry is said, not skipped in silence.
    if (!v)
        throw uAppCore::EValidationError(
            QString::fromUtf8("O relatório \"%1\" não está disponível nesta versão.").arg(Pedido.Titulo));
    v(Pedido);
}

void TRelatorios::VisualizarComissoes(int Tipo, int Opcoes, TDateTime DataIni, TDateTime DataFin,
                                      double PercDigitador) {
    TPedidoRelatorio p;
    p.Parametros = {{QStringLiteral("DataIni"), Instante(InicioDoDia(DataIni))},
                    {QStringLiteral("DataFin"), Instante(FimDoDia(DataFin))}};
    if (Config && Config->GetCodCliente() == PerfilComissaoPorVenda) {
        p.Classe = QStringLiteral("TqrComissoes2");
        p.Titulo = QString::fromUtf8("COMISSÃO DOS VENDEDORES NO PERÍODO");
        p.Parametros.insert(QStringLiteral("Estacao"), QVariant());
        Visualizar(p);
        return;
    }
    if (Tipo != 0) {
        p.Classe = QStringLiteral("TqrComissoes1_Sintetico");
        p.Titulo = QString::fromUtf8("COMISSÃO SOBRE VENDAS VISTA/PRAZO (SINTÉTICO)");
    } else {
        p.Classe = QStringLiteral("TqrComissoes1_Analitico");
        p.Titulo = QString::fromUtf8("COMISSÃO SOBRE VENDAS VISTA/PRAZO (ANALÍTICO)");
    }
    p.Parametros.insert(QStringLiteral("Opcoes"), Opcoes);
    // The typist's rate goes to the statements as a bound value, not as text.
    if (Opcoes & 8) p.Parametros.insert(QStringLiteral("PercDigitador"), PercDigitador);
    Visualizar(p);
}

void TRelatorios::VisualizarContasPagasPorCategoria(const QVariant& Fornecedor, const QVariant& DataFin,
                                                    TDateTime DataIni) {
    TPedidoRelatorio p{QStringLiteral("TqrOndeIndoDinheiro"),
                       QString::fromUtf8("CONTAS PAGAS NO PERÍODO P/ CATEGORIA"),
                       true,
                       {{QStringLiteral("DataIni"), Instante(InicioDoDia(DataIni))},
                        {QStringLiteral("DataFin"), Dia(DataFin, true)},
                        {QStringLiteral("Fornecedor"), Fornecedor.isNull() ? QVariant() : Fornecedor}}};
    Visualizar(p);
}

void TRelatorios::VisualizarNotasEntrada(const QString& CFOPs, const QVariant& DataIni, const QVariant& DataFin,
                                         int TiposDoc, int Fornecedor, bool PorDataEntrada, bool Sintetico) {
    // The analytic listing needs both dates; the synthetic one takes them as they come.
    if (!Sintetico && (DataIni.isNull() || DataFin.isNull()))
        throw uAppCore::EValidationError(QString::fromUtf8("Informe as duas datas do período."));
    Visualizar({Sintetico ? QStringLiteral("TqrNotas_Sintetico") : QStringLiteral("TqrNotas"),
                PorDataEntrada ? QString::fromUtf8("RELAÇÃO DE NOTAS ENTRADA - Por Data de Entrada")
                               : QString::fromUtf8("RELAÇÃO DE NOTAS ENTRADA - Por Data de Emissão"),
                true,
                {{QStringLiteral("CFOPs"), CFOPs},
                 {QStringLiteral("DataIni"), Dia(DataIni, false)},
                 {QStringLiteral("DataFin"), Dia(DataFin, true)},
                 {QStringLiteral("TiposDoc"), TiposDoc},
                 {QStringLiteral("Fornecedor"), Fornecedor},
                 {QStringLiteral("PorDataEntrada"), PorDataEntrada}}});
}

void TRelatorios::VisualizarNotasSaida(const QString& CFOPs, const QVariant& DataIni, const QVariant& DataFin,
                                       int TiposDoc, int Cliente, bool PorDataSaida) {
    Visualizar({QStringLiteral("TqrNotasSaida"),
                PorDataSaida ? QString::fromUtf8("RELAÇÃO DE NOTAS SAIDA - Por Data de Saida")
                             : QString::fromUtf8("RELAÇÃO DE NOTAS SAIDA - Por Data de Emissão"),
                true,
                {{QStringLiteral("CFOPs"), CFOPs},
                 {QStringLiteral("DataIni"), Dia(DataIni, false)},
                 {QStringLiteral("DataFin"), Dia(DataFin, true)},
                 {QStringLiteral("TiposDoc"), TiposDoc},
                 {QStringLiteral("Cliente"), Cliente},
                 {QStringLiteral("PorDataSaida"), PorDataSaida}}});
}

void TRelatorios::VisualizarEntradasPorProduto(const QStringList& Condicoes, const QVariant& DataIni,
                                               const QVariant& DataFin) {
    Visualizar({QStringLiteral("TqrNFEntPorProduto"), QString::fromUtf8("RESUMO DAS ENTRADAS P/ PRODUTO"), true,
                {{QStringLiteral("Condicoes"), Condicoes},
                 {QStringLiteral("DataIni"), Dia(DataIni, false)},
                 {QStringLiteral("DataFin"), Dia(DataFin, true)}}});
}

QString TRelatorios::TextoPeriodo(const QVariant& DataIni, const QVariant& DataFin) {
    const auto data = [](const QVariant& D) {
        return D.isNull() ? QStringLiteral("___/___/____")
                          : FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(D));
    };
    return QString::fromUtf8("Período de ") + data(DataIni) + QStringLiteral(" a ") + data(DataFin);
}

void TRelatorios::VisualizarContas(const QString& Classe, const QString& Titulo, bool Impressora,
                                   const QVariant& Conta, TDateTime DataIni, TDateTime DataFin) {
    if (Conta.isNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Selecione a conta ou o grupo do relatório."));
    TPedidoRelatorio p{Classe, Titulo, Impressora,
                       {{QStringLiteral("Conta"), Conta.toInt()},
                        {QStringLiteral("DataIni"), Instante(InicioDoDia(DataIni))},
                        {QStringLiteral("DataFin"), Instante(FimDoDia(DataFin))}}};
    Visualizar(p);
}

void TRelatorios::VisualizarMovContas(const QVariant& Conta, TDateTime DataIni, TDateTime DataFin) {
    VisualizarContas(QStringLiteral("TqrMovContasAnalitico"), QString::fromUtf8("MOVIMENTAÇÃO DE CONTAS (ANALÍTICO)"),
                     true, Conta, DataIni, DataFin);
}

void TRelatorios::VisualizarMovContasPorCategoria(const QVariant& Conta, TDateTime DataIni, TDateTime DataFin) {
    VisualizarContas(QStringLiteral("TqrMovContasAnaliticoCategoria"),
                     QString::fromUtf8("MOVIMENTAÇÃO DE CONTAS (ANALÍTICO) - POR CATEGORIAS"), true, Conta, DataIni,
                     DataFin);
}

void TRelatorios::VisualizarBalancete(const QVariant& Conta, TDateTime DataIni, TDateTime DataFin) {
    VisualizarContas(QStringLiteral("TqrBalancete"), QStringLiteral("BALANCETE"), false, Conta, DataIni, DataFin);
}

void TRelatorios::VisualizarSituacaoContas(const QVariant& Grupo) {
    if (Grupo.isNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Selecione o grupo de contas do relatório."));
    Visualizar({QStringLiteral("TqrSituacaoContas"), QStringLiteral("SITUACAO DE CONTAS"), false,
                {{QStringLiteral("Grupo"), Grupo}}});
}

void TRelatorios::VisualizarFluxoCaixaPorCategoria(int Conta, const QString& NomeConta, TDateTime DataIni,
                                                   TDateTime DataFin) {
    Visualizar({QStringLiteral("TqrFluxoCxCategoria"), QStringLiteral("FLUXO DE CAIXA POR CATEGORIA - CONTA ") + NomeConta,
                false,
                {{QStringLiteral("Conta"), Conta},
                 {QStringLiteral("DataIni"), Instante(InicioDoDia(DataIni))},
                 {QStringLiteral("DataFin"), Instante(FimDoDia(DataFin))}}});
}

void TRelatorios::VisualizarTitulos(const QString& Classe, const QString& Titulo, const QVariant& DataIni,
                                    const QVariant& DataFin, const TFiltroTitulos& Filtro) {
    if (!OrdemValida(Filtro.Ordem))
        throw uAppCore::EValidationError(QString::fromUtf8("A ordem \"%1\" não pode ser usada no relatório.")
                                             .arg(Filtro.Ordem));
    QVariantList parametros;
    for (const auto& par : Filtro.Parametros) parametros << QVariant(QVariantList{par.first, par.second});
    Visualizar({Classe, Titulo, true,
                {{QStringLiteral("Periodo"), TextoPeriodo(DataIni, DataFin)},
                 {QStringLiteral("Filtro"), Filtro.Condicao.trimmed()},
                 {QStringLiteral("ParametrosFiltro"), parametros},
                 {QStringLiteral("Ordem"), Filtro.Ordem.trimmed()}}});
}

void TRelatorios::VisualizarTitulosPorCliente(const QVariant& DataIni, const QVariant& DataFin,
                                              const TFiltroTitulos& Filtro) {
    VisualizarTitulos(QStringLiteral("TqrContasAReceberPorCliente"), QStringLiteral("LISTAGEM DE TITULOS POR CLIENTE"),
                      DataIni, DataFin, Filtro);
}

void TRelatorios::VisualizarTitulosPorVendedor(const QVariant& DataIni, const QVariant& DataFin,
                                               const TFiltroTitulos& Filtro) {
    VisualizarTitulos(QStringLiteral("TqrContasAReceberPorVendedor"),
                      QString::fromUtf8("LISTAGEM DE TÍTULOS POR VENDEDOR"), DataIni, DataFin, Filtro);
}
