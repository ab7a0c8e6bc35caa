#include "uConclusaoNotaEntrada.h"
#include "uEmissaoComum.h"

#include "uEmissaoEntrada.h"

#include <DB.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmContas.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>

#include <QScopeGuard>

namespace EmissaoEntrada {

namespace {
const Currency Tolerancia = Currency::FromUnits(10);  // "above zero" is above 0,001
}  // namespace

void MarcarAguardandoPrecos(IConnectionSession& Sessao, int NotaId, bool Bloqueio, const QString& ATipo) {
    if (!AguardaMarcacaoPrecos(Bloqueio, ATipo)) return;
    IConsultaPtr q = ComandoNaSessao(Sessao, QStringLiteral("update notas set ag_marc_preco = 'T' where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    q->Execute();
}

void EstornarComissao(IConnectionSession& Sessao, const QVariant& Vendedor, const QString& Historico,
                      Currency Valor, TDateTime Data, const QVariant& NotaID, const QString& Direito) {
    const TDBContext ctx = Sessao.Contexto();
    TVendedores vendedores(nullptr, ctx);
    if (!vendedores.FindByKey(Vendedor))
        throw Exception(QString::fromUtf8("Vendedor não encontrado. Não pode estornar a comissão"));
    const QVariant conta = vendedores.GetContaID();
    TContas contas(nullptr, ctx);
    contas.Direito = Direito;
    if (VazioVariante(conta) || !contas.FindByKey(conta))
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("Falha ao tentar cancelar a comissão do vendedor. Conta Id = '%s' não foi "
                                     "encontrada.\r\nCrie uma Conta do tipo Crédito p/ o Vendedor e tente novamente"),
                   {VarToStr(conta)}));
    if (contas.GetTipo() == tcDebito)
        throw EOperacaoInvalida(QString::fromUtf8("O tipo de conta do vendedor/corretor deveria ser 'Crédito'"));
    if (Valor < Currency::FromUnits(100)) return;
    contas.NotaID = NotaID;
    contas.Debitar(Historico, UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0, Valor, Data, QVariant(),
                   QVariant());
}

void EstornarComissoes(IConnectionSession& Sessao, int NotaId, TDataSet& Itens, TDataSet& NotasRef,
                       const QString& Direito) {
    Currency totalVend, totalCorr;
    {
        Itens.DisableControls();
        auto religar = qScopeGuard([&Itens] { Itens.EnableControls(); });
        auto gravar = [&](const char* Coluna, Currency Valor) {
            IConsultaPtr q = ComandoNaSessao(Sessao, QStringLiteral("update notas_items set \r\n  %1 = :vr_comissao \r\n"
                                                                    "where nota_id = :nota_id and item_id = :item_id")
                                                         .arg(QLatin1String(Coluna)));
            q->ParamByName(QStringLiteral("vr_comissao")).SetAsCurrency(Valor);
            q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
            q->ParamByName(QStringLiteral("item_id")).SetAsInteger(Itens.FieldByName(QStringLiteral("item_id")).AsInteger());
            q->Execute();
        };
        for (Itens.First(); !Itens.Eof(); Itens.Next()) {
            const Currency vend = Itens.FieldByName(QStringLiteral("vr_comis_vend_calc")).AsCurrency();
            const Currency corr = Itens.FieldByName(QStringLiteral("vr_comis_corr_calc")).AsCurrency();
            if (vend > Tolerancia) gravar("nvr_comissao_vend", vend);
            if (corr > Tolerancia) gravar("nvr_comissao_corr", corr);
            totalVend += vend;
            totalCorr += corr;
        }
    }
    if (NotasRef.IsEmpty()) return;
    NotasRef.First();
    const QVariant refId = NotasRef.FieldByName(QStringLiteral("NOTA_ID_REF")).Value();
    if (VazioVariante(refId)) return;
    // The sale returned is this company's: another's seller loses nothing here.
    IConsultaPtr r = ComandoNaSessao(Sessao, QStringLiteral("select documento, anomecliente, acodvendedor, acodcorretor \r\n"
                                                            "  from notas \r\nwhere id = :id and acodempresa = :acodempresa"));
    r->ParamByName(QStringLiteral("id")).SetValue(refId);
    r->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    r->Open();
    if (r->IsEmpty()) return;
    const QString historico = (QStringLiteral("CANC. COMIS NF No.: ") + r->GetFieldValue(QStringLiteral("documento")).toString() +
                               QStringLiteral(" - ") + r->GetFieldValue(QStringLiteral("anomecliente")).toString())
                                  .left(80);
    const TDateTime agora = Now();
    if (totalVend > Tolerancia)
        EstornarComissao(Sessao, r->GetFieldValue(QStringLiteral("acodvendedor")), historico, totalVend, agora, NotaId, Direito);
    if (totalCorr > Tolerancia)
        EstornarComissao(Sessao, r->GetFieldValue(QStringLiteral("acodcorretor")), historico, totalCorr, agora, NotaId, Direito);
    auto atualizar = [&](const QString& Sql, const char* Parametro, Currency Valor) {
        IConsultaPtr q = ComandoNaSessao(Sessao, Sql);
        q->ParamByName(QLatin1String(Parametro)).SetAsCurrency(Valor);
        q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q->Execute();
    };
    if (totalVend > Tolerancia)
        atualizar(QStringLiteral("update notas set\r\n  nvalorcomissao = :vr_comissao \r\nwhere id = :id and acodempresa = :acodempresa"),
                  "vr_comissao", totalVend);
    if (totalCorr > Tolerancia)
        atualizar(QStringLiteral("update notas set\r\n  nvalorcomissao_corretor = :vr_comissao_corretor\r\nwhere id = :id and acodempresa = :acodempresa"),
                  "vr_comissao_corretor", totalCorr);
}

}  // namespace EmissaoEntrada
