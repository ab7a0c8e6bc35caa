#include "dmConRequisicoesProducaoModel.h"

#include "uComandoProducao.h"

#include <uAppCore.h>

namespace dmConRequisicoesProducaoModel_impl {

struct TCampo {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho;
    const char* Titulo;
};

const TCampo CamposRequisicao[] = {{"ID", ftInteger, 0, "Número"},
                                   {"DESC_TIPO", ftString, 60, "Tipo"},
                                   {"DH_LANC", ftDateTime, 0, "Data/Hora"},
                                   {"DESC_STATUS", ftString, 30, "Status"},
                                   {"DH_CANC", ftDateTime, 0, "Data/Hora Cancelamento"},
                                   {"ATENDENTE_ID", ftInteger, 0, "Cód. Atendente"},
                                   {"NOME_ATENDENTE", ftString, 40, "Nome Atendente"},
                                   {"REQUISITANTE_ID", ftInteger, 0, "Cód. Requisitante"},
                                   {"NOME_REQUISITANTE", ftString, 40, "Nome Requisitante"},
                                   {"APROVADOR_ID", ftInteger, 0, "Cód. Aprovador"},
                                   {"NOME_APROVADOR", ftString, 40, "Nome Aprovador"},
                                   {"STATUS", ftString, 1, "Cód. Status"}};

const TCampo CamposItem[] = {{"ACODPRODUTO", ftString, 14, "Código"},
                             {"AREFERENCIA", ftString, 30, "Referência"},
                             {"ADESCRICAO", ftString, 120, "Descrição"},
                             {"QTDE", ftFloat, 0, "Qtde"},
                             {"UN", ftString, 3, "Und."}};

template <size_t N>
void Criar(TClientDataSet& Dados, const char* Nome, const TCampo (&Campos)[N]) {
    Dados.setObjectName(QLatin1String(Nome));
    for (const TCampo& c : Campos) Dados.FieldDefs().Add(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
    Dados.CreateDataSet();
    Dados.SetLogChanges(false);
    for (const TCampo& c : Campos) Dados.FieldByName(QLatin1String(c.Nome)).SetDisplayLabel(QString::fromUtf8(c.Titulo));
}

// A code of 0 or none shows blank, as the grid has always shown it.
void Codigo(TDataSet& D, const char* Campo, int Valor) {
    if (Valor > 0) D.FieldByName(QLatin1String(Campo)).SetAsInteger(Valor);
}

void Data(TDataSet& D, const char* Campo, const QVariant& Valor) {
    if (Valor.isValid()) D.FieldByName(QLatin1String(Campo)).SetAsDateTime(TDateTime(Valor.toDouble()));
}

}  // namespace dmConRequisicoesProducaoModel_impl

using namespace dmConRequisicoesProducaoModel_impl;

TConRequisicoesProducaoModel::TConRequisicoesProducaoModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("ConRequisicoesProducaoModel"));
    Criar(cdsDados, "cdsDados", CamposRequisicao);
    Criar(cdsItens, "cdsItens", CamposItem);
    cdsDados.FieldByName(QStringLiteral("DH_LANC")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    cdsDados.FieldByName(QStringLiteral("DH_CANC")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    for (const char* c : {"ATENDENTE_ID", "REQUISITANTE_ID", "APROVADOR_ID"})
        cdsDados.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral("000"));
    cdsItens.FieldByName(QStringLiteral("QTDE")).SetDisplayFormat(QStringLiteral(",0.00##"));
    // The lines follow the requisition under the cursor.
    cdsDados.AfterScroll = [this](TDataSet& D) {
        if (!FEnchendo) CarregarItens(D.IsEmpty() ? 0 : D.FieldByName(QStringLiteral("ID")).AsInteger());
    };
}

TConRequisicoesProducaoModel::~TConRequisicoesProducaoModel() {
    cdsDados.AfterScroll = nullptr;
    cdsDados.Close();
    cdsItens.Close();
}

bool TConRequisicoesProducaoModel::Pesquisar() {
    TFiltroRequisicoesProducao f = Filtro;
    f.Texto = f.Texto.trimmed();
    if (f.Texto.isEmpty()) f.Campo = 0;
    // The number is compared as a number: a text that is none would fail in
    // the database with a conversion error instead of a message.
    bool numero = true;
    if (f.Campo == 1) f.Texto.toInt(&numero);
    if (!numero) throw uAppCore::EValidationError(QStringLiteral("Informe um número de requisição válido e tente novamente"));
    f.Tipo = 1;
    f.AprovadorId = -1;
    f.Ordenacao.clear();
    const QList<TCabecalhoRequisicaoProducao> lista = TRequisicoesProducao::Pesquisar(TDBContext::Compartilhado(), f);
    FEnchendo = true;
    cdsDados.DisableControls();
    cdsDados.EmptyDataSet();
    for (const TCabecalhoRequisicaoProducao& r : lista) {
        cdsDados.Append();
        cdsDados.FieldByName(QStringLiteral("ID")).SetAsInteger(r.Id);
        cdsDados.FieldByName(QStringLiteral("DESC_TIPO"))
            .SetAsString(r.Tipo == 1 ? QStringLiteral("1 - Requisição de estoque p/ produção") : QString::number(r.Tipo));
        Data(cdsDados, "DH_LANC", r.DhLanc);
        cdsDados.FieldByName(QStringLiteral("DESC_STATUS")).SetAsString(TRequisicoesProducao::DescricaoStatus(r.Status));
        Data(cdsDados, "DH_CANC", r.DhCanc);
        Codigo(cdsDados, "ATENDENTE_ID", r.AtendenteId);
        cdsDados.FieldByName(QStringLiteral("NOME_ATENDENTE")).SetAsString(r.NomeAtendente);
        Codigo(cdsDados, "REQUISITANTE_ID", r.RequisitanteId);
        cdsDados.FieldByName(QStringLiteral("NOME_REQUISITANTE")).SetAsString(r.NomeRequisitante);
        Codigo(cdsDados, "APROVADOR_ID", r.AprovadorId);
        cdsDados.FieldByName(QStringLiteral("NOME_APROVADOR")).SetAsString(r.NomeAprovador);
        cdsDados.FieldByName(QStringLiteral("STATUS")).SetAsString(r.Status);
        cdsDados.Post();
    }
    cdsDados.First();
    cdsDados.EnableControls();
    FEnchendo = false;
    CarregarItens(lista.isEmpty() ? 0 : lista.first().Id);
    return !lista.isEmpty();
}

void TConRequisicoesProducaoModel::CarregarItens(int RequisicaoId) {
    TCabecalhoRequisicaoProducao cabecalho;
    QList<TItemRequisicaoProducao> itens;
    if (RequisicaoId > 0) TRequisicoesProducao::Carregar(TDBContext::Compartilhado(), RequisicaoId, cabecalho, &itens);
    cdsItens.DisableControls();
    cdsItens.EmptyDataSet();
    for (const TItemRequisicaoProducao& i : itens) {
        cdsItens.Append();
        cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(i.CodProduto);
        cdsItens.FieldByName(QStringLiteral("AREFERENCIA")).SetAsString(i.Referencia);
        cdsItens.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(i.Descricao);
        cdsItens.FieldByName(QStringLiteral("QTDE")).SetAsFloat(i.Qtde);
        cdsItens.FieldByName(QStringLiteral("UN")).SetAsString(i.Un);
        cdsItens.Post();
    }
    cdsItens.First();
    cdsItens.EnableControls();
}

bool TConRequisicoesProducaoModel::NomeUsuario(int Codigo, QString& Nome) {
    TComandoProducao q(TDBContext::Compartilhado(),
                       QStringLiteral("select anomeusuario from usuarios where acodusuario = :codigo"));
    q.Param("codigo", Codigo).Executar();
    if (q.Eof()) return false;
    Nome = q.Texto("anomeusuario");
    return true;
}
