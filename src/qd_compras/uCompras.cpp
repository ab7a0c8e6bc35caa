#include "uCompras.h"

#include <Dinheiro.h>

#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uSetorLoja.h>

#include <DB.h>
#include <Math.h>
#include <SysUtils.h>
#include <Provider.h>
#include <Resolver.h>
#include <Variants.h>

namespace uCompras {

QString Texto(const QVariant& V) {
    if (V.isNull() || !V.isValid()) return QString();
    if (V.userType() == qMetaTypeId<TDateTime>()) return DateTimeToStr(V.value<TDateTime>());
    return VarToStr(V).trimmed();
}

TDBContext Contexto(TDBContext Ctx) { return Ctx.Transaction ? Ctx : TDBContext::Compartilhado(); }

IConsultaPtr Consulta(TDBContext Ctx, const QString& Sql,
                      std::initializer_list<std::pair<const char*, QVariant>> Parametros) {
    IConsultaPtr q = NovaConsultaNoContexto(Contexto(Ctx));
    q->GetSQL().SetText(Sql);
    for (const auto& [nome, valor] : Parametros) q->ParamByName(QLatin1String(nome)).SetValue(valor);
    return q;
}

int Executar(TDBContext Ctx, const QString& Sql, std::initializer_list<std::pair<const char*, QVariant>> Parametros) {
    IConsultaPtr q = Consulta(Ctx, Sql, Parametros);
    q->Execute();
    return q->RowsAffected();
}

int ProximoValorGerador(TDBContext Ctx, const char* Gerador) {
    IConsultaPtr q = Consulta(Ctx, QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(QLatin1String(Gerador)));
    q->Open();
    return q->Fields()[0].AsInteger();
}

QVariant CodigoUsuario() { return UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant(); }

QVariant Usuario(int Usuario) { return Usuario == -1 ? CodigoUsuario() : QVariant(Usuario); }

QString NomeUsuario() { return UsuarioLogado ? UsuarioLogado->GetNome() : QString(); }

QString CodigoEmpresa() { return DadosEmpresaAtual().Codigo; }

int IdEstacao() { return GetLocalConfig().GetIdEstacao(); }

int SetorLoja(TDBContext Ctx) { return SetorLojaEmpresa(Contexto(Ctx), CodigoEmpresa()); }

int SetorEstoqueCompras(TDBContext Ctx) {
    return SetorVendaEmpresa(Contexto(Ctx), CodigoEmpresa(), Config && Config->GetPermiteEmissaoRomaneio());
}

void FormatarCodigoProduto(TField& Campo, const QString& Texto) {
    const bool livre = !Config || Config->GetReferenciaOuCodigo() || GetLocalConfig().GetUsarCodBarras() ||
                       Config->GetQtdeDigCodProduto() <= 0;
    if (livre || Texto.trimmed().isEmpty()) {
        Campo.SetAsString(Texto);
        return;
    }
    bool numero = false;
    const qint64 valor = Texto.trimmed().toLongLong(&numero);
    if (!numero)
        throw uAppCore::EValidationError(QStringLiteral("'%1' não é um valor inteiro válido").arg(Texto.trimmed()));
    Campo.SetAsString(QStringLiteral("%1").arg(valor, Config->GetQtdeDigCodProduto(), 10, QChar(u'0')));
}

bool Mudou(TDeltaDataSet& Delta, const char* Campo) {
    TField* f = Delta.FindField(QLatin1String(Campo));
    if (!f) return false;
    const QVariant novo = f->NewValue();
    return !VarIsClear(novo) && !VarSameValue(novo, f->OldValue());
}

QVariant ValorDelta(TDeltaDataSet& Delta, const char* Campo) { return Delta.FieldByName(QLatin1String(Campo)).Value(); }

void AplicarAlteracoes(TClientDataSet& Dados, TDataSetProvider& Provedor) {
    if (Dados.ChangeCount() == 0) return;
    if (Dados.ApplyUpdates(0) == 0) return;
    if (const std::exception_ptr e = Provedor.FirstApplyError()) std::rethrow_exception(e);
    Abort();
}

QString FormatarQtde(double Valor) { return FormatFloat(QStringLiteral(",0.###"), Valor); }

TValoresItem ValoresItem(double Qtde, ::Currency Unitario, double Desconto, double PercIpi) {
    TValoresItem v;
    v.SubTotal = AplicarTaxa(Unitario, Qtde * (1 - Desconto / 100), TRegraDinheiro::ABNT);
    v.ValorIpi = AplicarTaxa(v.SubTotal, PercIpi / 100, TRegraDinheiro::ABNT);
    v.Bruto = AplicarTaxa(Unitario, Qtde, TRegraDinheiro::ABNT, 4);
    v.Desconto = AplicarTaxa(v.Bruto, Desconto / 100, TRegraDinheiro::ABNT, 4);
    v.Ipi = AplicarTaxa(v.Bruto, PercIpi / 100, TRegraDinheiro::ABNT, 4);
    return v;
}

}  // namespace uCompras
