#include "dmProdClasses.h"

#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uAppCoreCampos.h>
#include <uSQLNegocio.h>

#include <Variants.h>

#include <memory>

namespace dmProdClasses_impl {

const char* const Percentuais[] = {"NCOMISSAO_VEND", "NCOMISSAO_CORRETOR", "NCOMISSAO_GERENTE", "NDESCONTO_MAX",
                                   "NDESCONTO_MAX_AP"};

template <class T>
bool LerDescricao(int Codigo, QString& Descricao) {
    Descricao.clear();
    auto objeto = std::make_unique<T>();
    if (!objeto->FindByKey(Codigo)) return false;
    objeto->GetDescricao(Descricao);
    return true;
}

}  // namespace dmProdClasses_impl

using namespace dmProdClasses_impl;

TProdClasses::TProdClasses(QObject* Owner, TDBContext Ctx)
    : TProdClasses({"CLASSES", "ACODCLASSE", "CLASSESIDGEN"}, Owner, Ctx) {}

TProdClasses::TProdClasses(const TTabela& Tabela, QObject* Owner, TDBContext Ctx)
    : TCodDescBizObj(Owner, Ctx), FTabela(Tabela) {
    const QString nome = QLatin1String(Tabela.Nome);
    CampoCodigo = QLatin1String(Tabela.Chave);
    qryDados.SQL().SetText(QStringLiteral("SELECT * FROM ") + nome);
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = nome;
    QStringList colunas{CampoCodigo, QStringLiteral("ACODEMPRESA"), QStringLiteral("ADESCRICAO")};
    if (nome == u"CLASSES") {
        colunas << QStringLiteral("GFOTO");
        for (const char* p : Percentuais) colunas << QLatin1String(p);
    }
    DefinirAtualizacao(IBUpdateSQL1, nome, colunas, CampoCodigo);
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TProdClasses::~TProdClasses() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TProdClasses::FindByKey(const QVariant& Codigo) {
    const QString texto = VarIsNull(Codigo) ? QString() : VarToStr(Codigo).trimmed();
    return AbrirPorChave(CampoCodigo, texto.isEmpty() ? QVariant() : QVariant(texto));
}

bool TProdClasses::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TProdClasses::CheckExist(const QVariant& Codigo) {
    return ExisteChave(QLatin1String(FTabela.Nome), CampoCodigo, VarToStr(Codigo));
}

bool TProdClasses::ObterDescricao(int Codigo, QString& Descricao) {
    return LerDescricao<TProdClasses>(Codigo, Descricao);
}

void TProdClasses::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& campo : DataSet.Fields()) campo->SetRequired(false);
    DataSet.FieldByName(CampoCodigo).SetDisplayFormat(QStringLiteral("000"));
    for (const char* p : Percentuais) {
        TField& campo = DataSet.FieldByName(QLatin1String(p));
        campo.SetDisplayFormat(QStringLiteral("##0.00"));
        campo.OnValidate = TValidadorCampos::ValidarPercentual;
    }
}

void TProdClasses::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    for (const char* p : Percentuais) DataSet.FieldByName(QLatin1String(p)).SetAsFloat(0);
}

void TProdClasses::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    TField& codigo = DataSet.FieldByName(CampoCodigo);
    if (codigo.IsNull()) codigo.SetAsInteger(Connection->ProximoValorGerador(QLatin1String(FTabela.Gerador), 1));
}

TProdSubClasses::TProdSubClasses(QObject* Owner, TDBContext Ctx)
    : TProdClasses({"SUBCLASSES", "ACODSUBCLASSE", "SUBCLASSESIDGEN"}, Owner, Ctx) {}

bool TProdSubClasses::ObterDescricao(int Codigo, QString& Descricao) {
    return LerDescricao<TProdSubClasses>(Codigo, Descricao);
}

void TProdSubClasses::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& campo : DataSet.Fields()) campo->SetRequired(false);
    DataSet.FieldByName(CampoCodigo).SetDisplayFormat(QStringLiteral("000"));
}

void TProdSubClasses::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
}
