#include "dmCategorias.h"

#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

#include <Variants.h>

#include <memory>

TCategorias::TCategorias(QObject* Owner, TDBContext Ctx) : TCodDescBizObj(Owner, Ctx) {
    CampoCodigo = QStringLiteral("ACODCATEGORIA");
    qryDados.SQL().SetText(QStringLiteral("select * from CATEGORIA"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("CATEGORIA");
    DefinirAtualizacao(
        IBUpdateSQL1, QStringLiteral("CATEGORIA"),
        QStringLiteral("ACODCATEGORIA ACODEMPRESA ADESCRICAO CONTA_ID DESCRICAO_CURTA TIPO CONSTAR_DRE").split(u' '),
        QStringLiteral("ACODCATEGORIA"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TCategorias::~TCategorias() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TCategorias::FindByKey(const QVariant& Key) {
    const QString Texto = VarIsNull(Key) ? QString() : VarToStr(Key);
    return AbrirPorChave(QStringLiteral("acodcategoria"), Texto.isEmpty() ? QVariant() : QVariant(Texto));
}

bool TCategorias::FindAll(const QString& Filtro, int Opcao) {
    Q_UNUSED(Opcao);
    qryDados.Ordem = Filtro;
    return AbrirComCondicoes({QStringLiteral("ACODEMPRESA = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TCategorias::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("categoria"), QStringLiteral("acodcategoria"), VarToStr(Key));
}

bool TCategorias::ObterDescricao(int Codigo, QString& Descricao) {
    Descricao.clear();
    auto Categorias = std::make_unique<TCategorias>();
    if (!Categorias->FindByKey(Codigo)) return false;
    Categorias->GetDescricao(Descricao);
    return true;
}

int TCategorias::GetContaID() { return FieldByName(QStringLiteral("CONTA_ID")).AsInteger(); }

void TCategorias::SetContaID(int Valor) { FieldByName(QStringLiteral("CONTA_ID")).SetAsInteger(Valor); }

void TCategorias::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}

void TCategorias::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("CONSTAR_DRE")).SetAsString(QStringLiteral("F"));
}

// The code comes from the generator when the new row is posted, as the old
// generator field did.
void TCategorias::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.FieldByName(QStringLiteral("ADESCRICAO")).AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("Descrição inválida"));
    if (DataSet.State() != dsInsert) return;
    TField& Codigo = DataSet.FieldByName(QStringLiteral("ACODCATEGORIA"));
    if (Codigo.IsNull()) Codigo.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("CATEGORIAIDGEN"), 1));
}
