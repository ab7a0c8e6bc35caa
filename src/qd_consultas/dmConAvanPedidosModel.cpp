#include "dmConAvanPedidosModel.h"

#include "uConsultasPedidos.h"

#include <uCompras.h>
#include <uConsultasCompras.h>

using namespace uConsultasPedidos;

TConAvanPedidosModel::TConAvanPedidosModel(QObject* Owner, const QString& Nome, const QString& Campos,
                                           const char* Tabelas)
    : QObject(Owner) {
    setObjectName(Nome);
    PrepararResultado(qryDados, dspDados, cdsDados);
    qryDados.Campos = Campos;
    qryDados.Tabelas = QLatin1String(Tabelas);
    cdsDados.AfterOpen = [this](TDataSet& D) { FormatarResultado(D); };
}

TConAvanPedidosModel::~TConAvanPedidosModel() { cdsDados.Close(); }

void TConAvanPedidosModel::LimparFiltros() {
    Periodo.reset();
    TipoData = 0;
    ClienteID = Numero = 0;
    Tipos = Status = QVariant();
    Faturado = FaturadoServicos = fatTodos;
}

bool TConAvanPedidosModel::Pesquisar() {
    qryDados.Condicoes.Clear();
    TParams& p = Parametros();
    p.Clear();
    // The orders of the company at work only.
    AdicionarCondicao(QStringLiteral("p.acodempresa = :empresa"));
    p.CreateParam(ftString, QStringLiteral("empresa")).SetAsString(uCompras::CodigoEmpresa());
    if (Periodo) AdicionarCondicao(CondicaoPeriodo(p, *Periodo, ColunaData(), QStringLiteral("data")));
    MontarCondicoes();
    qryDados.MontarSQL();
    cdsDados.Close();
    cdsDados.Open();
    return !cdsDados.IsEmpty();
}

void TConAvanPedidosModel::AdicionarCondicao(const QString& Condicao) {
    if (!Condicao.isEmpty()) qryDados.Condicoes.Add(Condicao);
}

void TConAvanPedidosModel::CondicoesCodigos(std::initializer_list<std::pair<int, const char*>> Codigos) {
    int n = 0;
    for (const auto& [codigo, coluna] : Codigos) {
        ++n;
        if (codigo <= 0) continue;
        const QString nome = QStringLiteral("codigo%1").arg(n);
        AdicionarCondicao(QStringLiteral("%1 = :%2").arg(QLatin1String(coluna), nome));
        Parametros().CreateParam(ftInteger, nome).SetAsInteger(codigo);
    }
}

void TConAvanPedidosModel::CondicoesFaturado() {
    AdicionarCondicao(CondicaoFaturado(Parametros(), Faturado, QStringLiteral("p.lfaturado"), QStringLiteral("faturado")));
    AdicionarCondicao(CondicaoFaturado(Parametros(), FaturadoServicos, QStringLiteral("p.lfaturado_servicos"),
                                       QStringLiteral("faturado_servicos")));
}

void TConAvanPedidosModel::FormatarDocumentoCliente(TDataSet& Dados) {
    Dados.FieldByName(QStringLiteral("cpf_cnpj_cli")).OnGetText = [](TField& Campo, QString& Texto, bool) {
        Texto = DocumentoFormatado(Campo.AsString().trimmed());
    };
}

QString TConAvanPedidosModel::ObterNomeCliente(int Codigo) {
    return NomeDoCodigo("select anome from cliente where acodcliente = :codigo", "anome", Codigo);
}
