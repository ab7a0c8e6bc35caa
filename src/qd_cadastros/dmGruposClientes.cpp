#include "dmGruposClientes.h"

#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

#include <SysUtils.h>
#include <Variants.h>

TGruposClientes::TGruposClientes(QObject* Owner, TDBContext Ctx) : TCodDescBizObj(Owner, Ctx) {
    CampoCodigo = QStringLiteral("codigo");
    qryDados.SQL().SetText(QStringLiteral("select * from grupos_clientes where codigo = :codigo"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("grupos_clientes");
    qryDados.Ordem = QStringLiteral("codigo");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("GRUPOS_CLIENTES"),
                       QStringLiteral("CODIGO ACODEMPRESA DESCRICAO").split(u' '), QStringLiteral("CODIGO"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TGruposClientes::~TGruposClientes() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TGruposClientes::FindByKey(const QVariant& Key) {
    const QVariant chave = VarIsNull(Key) || VarToStr(Key).trimmed().isEmpty() ? QVariant() : Key;
    const TCondicoesChave c = ChaveNaEmpresa(QStringLiteral("codigo"), chave);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TGruposClientes::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes({QStringLiteral("acodempresa = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TGruposClientes::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("grupos_clientes"), QStringLiteral("codigo"), Key);
}

void TGruposClientes::SetDescricao(const QString& Texto) {
    FieldByName(QStringLiteral("descricao")).SetAsString(Texto);
}

void TGruposClientes::GetDescricao(QString& Texto) { Texto = FieldByName(QStringLiteral("descricao")).AsString(); }

bool TGruposClientes::ObterDescricao(int Codigo, QString& Descricao) {
    Descricao.clear();
    return LerPrimeiroTexto(QStringLiteral("select descricao from grupos_clientes where codigo = :codigo"),
                            {{QStringLiteral("codigo"), Codigo}}, Descricao);
}

void TGruposClientes::ValidarExclusao(int Codigo) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select count(*) from cliente where grupo_id = :grupo_id"));
    Q->ParamByName(QStringLiteral("grupo_id")).SetAsInteger(Codigo);
    Q->Open();
    const int clientes = Q->Fields()[0].AsInteger();
    if (clientes > 0)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não é possível excluir o registro, existe(m) %1 cliente(s) ligado(s) a este grupo.")
                .arg(clientes));
}

void TGruposClientes::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}

void TGruposClientes::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
}

// A new group takes the generator's next value whatever code was typed.
void TGruposClientes::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral("select gen_id(gen_grupos_clientes_id, 1) from rdb$database"));
    Q->Open();
    DataSet.FieldByName(QStringLiteral("codigo")).SetAsInteger(Q->Fields()[0].AsInteger());
}
