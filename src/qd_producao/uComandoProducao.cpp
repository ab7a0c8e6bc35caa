#include "uComandoProducao.h"

#include <dmUsuarios.h>
#include <uAppCoreExcecoes.h>
#include <uEmpresaAtual.h>

TComandoProducao::TComandoProducao(TDBContext Ctx, const QString& Sql) {
    if (!Ctx.Database || !Ctx.Transaction) Ctx = TDBContext::Compartilhado();
    FSql.SetDatabase(Ctx.Database);
    FSql.SetTransaction(Ctx.Transaction);
    FSql.SQL().SetText(Sql);
}

TComandoProducao& TComandoProducao::Param(const char* Nome, const QVariant& Valor) {
    FSql.ParamByName(QLatin1String(Nome)).SetValue(Valor);
    return *this;
}

TComandoProducao& TComandoProducao::Data(const char* Nome, TDateTime Valor) {
    FSql.ParamByName(QLatin1String(Nome)).SetAsDateTime(Valor);
    return *this;
}

TComandoProducao& TComandoProducao::Dinheiro(const char* Nome, ::Currency Valor) {
    FSql.ParamByName(QLatin1String(Nome)).SetAsCurrency(Valor);
    return *this;
}

TComandoProducao& TComandoProducao::Executar() {
    FSql.Close();
    FSql.ExecQuery();
    return *this;
}

int UsuarioProducao() { return UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0; }

QString EmpresaProducao() { return DadosEmpresaAtual().Codigo.trimmed(); }

bool DescricaoProdutoProducao(TDBContext Ctx, const QString& CodProduto, QString& Descricao) {
    TComandoProducao q(Ctx, QStringLiteral("select adescricao from produtos where acodproduto = :p and acodempresa = "
                                           ":e"));
    q.Param("p", CodProduto).Param("e", EmpresaProducao()).Executar();
    Descricao = q.Eof() ? QString() : q.Texto("adescricao");
    return !q.Eof();
}

bool MarcaProdutoProducao(TDBContext Ctx, const QString& CodProduto, const char* Coluna) {
    TComandoProducao q(Ctx, QStringLiteral("select %1 from produtos where acodproduto = :p and acodempresa = :e")
                                .arg(QLatin1String(Coluna)));
    q.Param("p", CodProduto).Param("e", EmpresaProducao()).Executar();
    return !q.Eof() && q.Texto(Coluna) == u"T";
}

void RecusarProducao(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

QVariant DataOuNuloProducao(const TParam& Campo) {
    return Campo.IsNull() ? QVariant() : QVariant(Campo.AsDateTime().Value());
}
