// Two stations saving the same row of a registry built on
// DefinirAtualizacao: the second, whose row another station changed and
// committed after it was read, is refused and keeps what its user typed.
// The registries are found in the rules' sources: one left without a case
// here fails.
#include "HubDemo.h"

#include <IBQuery.h>
#include <IBUpdateSQL.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmAgentesCobranca.h>
#include <dmBairros.h>
#include <dmBancos.h>
#include <dmCEPs.h>
#include <dmCFOPs.h>
#include <dmCartoesBandeiras.h>
#include <dmCategorias.h>
#include <dmCidades.h>
#include <dmConnection.h>
#include <dmContas.h>
#include <dmContasPagar.h>
#include <dmContasReceber.h>
#include <dmCupons_Desconto.h>
#include <dmDesc_Padrao.h>
#include <dmEmpresas.h>
#include <dmEntregadores.h>
#include <dmFeriados.h>
#include <dmFixos.h>
#include <dmFormasPgto.h>
#include <dmGruposClientes.h>
#include <dmMecanicos.h>
#include <dmMotivosDevolucoes.h>
#include <dmMotoristas.h>
#include <dmNCM.h>
#include <dmPOS.h>
#include <dmPaises.h>
#include <dmPedidos_Cheques.h>
#include <dmProdClasses.h>
#include <dmRMA.h>
#include <dmRMAMotivos.h>
#include <dmRegioes.h>
#include <dmSetores.h>
#include <dmTiposNota.h>
#include <dmUsuariosRemoto.h>
#include <dmVeiculos.h>
#include <dmVeiculos_Tipos.h>
#include <dmVendedores.h>
#include <uGravacaoContasPagar.h>
#include <uGravacaoTitulos.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tst_RegistrosDuasEstacoes_impl {

// A station's registry open in its session: what the screen does with it.
struct TEstacao {
    std::function<QString()> Modificacao;       // the update it saves a row with
    std::function<bool(const fb::Row&)> Abrir;  // the row by what the case looks it up with
    std::function<TField&(const QString&)> Campo;
    std::function<void()> Editar, Gravar;
    std::function<bool()> Pendente;  // what was typed is still to be saved
    // What the registry told its user itself (it then aborts the save).
    std::shared_ptr<QStringList> Mensagens = std::make_shared<QStringList>();
};
using TFabrica = std::function<TEstacao(TDBContext)>;

// The registry's own update object, which the class keeps to itself.
template <class T>
class TComAtualizacao : public T {
public:
    using T::T;
    TIBUpdateSQL& Atualizacao() { return this->IBUpdateSQL1; }
};

template <class T>
TFabrica Registro(std::function<bool(T&, const fb::Row&)> Abrir = [](T& R, const fb::Row& Chave) {
    return R.FindByKey(Chave.value(0));
}) {
    return [Abrir](TDBContext Ctx) {
        auto r = std::make_shared<TComAtualizacao<T>>(nullptr, Ctx);
        auto mensagens = std::make_shared<QStringList>();
        r->OnPergunta = [mensagens](const QString& Texto, const QString&, int) {
            mensagens->append(Texto);
            return IDOK;
        };
        return TEstacao{
            .Modificacao = [r] { return r->Atualizacao().ModifySQL().Text(); },
            .Abrir = [r, Abrir](const fb::Row& Chave) { return Abrir(*r, Chave); },
            .Campo = [r](const QString& Nome) -> TField& { return r->FieldByName(Nome); },
            .Editar = [r] { r->Edit(); },
            .Gravar = [r] { r->Post(); },
            .Pendente = [r] { return r->TemAlteracoesPendentes(); },
            .Mensagens = mensagens,
        };
    };
}

// The titles' entry screens: a query of the table, written through the
// update the rules prepare.
TFabrica Titulos(const char* Tabela, void (*Preparar)(TIBQuery&, TIBUpdateSQL&)) {
    return [Tabela, Preparar](TDBContext Ctx) {
        struct TDados {
            TIBQuery Q;
            TIBUpdateSQL Gravacao;
        };
        auto d = std::make_shared<TDados>();
        d->Q.SetDatabase(Ctx.Database);
        d->Q.SetTransaction(Ctx.Transaction);
        d->Q.SQL().SetText(QStringLiteral("select * from %1 where id = :id").arg(QLatin1String(Tabela)));
        Preparar(d->Q, d->Gravacao);
        return TEstacao{
            .Modificacao = [d] { return d->Gravacao.ModifySQL().Text(); },
            .Abrir =
                [d](const fb::Row& Chave) {
                    d->Q.ParamByName(QStringLiteral("id")).SetValue(Chave.value(0));
                    d->Q.Open();
                    return !d->Q.IsEmpty();
                },
            .Campo = [d](const QString& Nome) -> TField& { return d->Q.FieldByName(Nome); },
            .Editar = [d] { d->Q.Edit(); },
            .Gravar = [d] { d->Q.Post(); },
            .Pendente = [d] { return d->Q.State() == dsEdit || d->Q.UpdatesPending(); },
        };
    };
}

// Each registry of the rules that saves through DefinirAtualizacao, as
// "library/file Owner" (the class, or the function of a free definition).
QSet<QString> RegistrosNaFonte() {
    static const QRegularExpression chamada(QStringLiteral("\\bDefinirAtualizacao\\s*\\("));
    static const QRegularExpression definicao(QStringLiteral("^(?:[\\w:<>&*]+\\s+)*(?:(\\w+)::)?~?(\\w+)\\s*\\("),
                                              QRegularExpression::MultilineOption);
    QSet<QString> registros;
    const QDir fontes(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/src"));
    for (const QString& biblioteca : fontes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (biblioteca.endsWith(QLatin1String("_telas"))) continue;
        const QDir pasta(fontes.filePath(biblioteca));
        for (const QString& arquivo : pasta.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
            if (arquivo == QLatin1String("uSQLNegocio.cpp")) continue;
            QFile f(pasta.filePath(arquivo));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
            const QString texto = QString::fromUtf8(f.readAll());
            for (auto m = chamada.globalMatch(texto); m.hasNext();) {
                const qsizetype onde = m.next().capturedStart();
                QString dono = QStringLiteral("?");
                for (auto d = definicao.globalMatch(texto); d.hasNext();) {
                    const auto e = d.next();
                    if (e.capturedStart() >= onde) break;
                    dono = e.captured(1).isEmpty() ? e.captured(2) : e.captured(1);
                }
                registros.insert(biblioteca + u'/' + arquivo + u' ' + dono);
            }
        }
    }
    return registros;
}

class TRegistrosDuasEstacoesTest : public THubDemo {};

}  // namespace tst_RegistrosDuasEstacoes_impl

using namespace tst_RegistrosDuasEstacoes_impl;

// Each registry on a demo row of company 1: its longest text column typed,
// the same column committed by another station since the read.
TEST_F(TRegistrosDuasEstacoesTest, EachRegistryRefusesASaveOverAnotherStationsChange) {
    const struct {
        const char* Registro;  // as the sources read
        TFabrica Fabrica;
        const char* Busca = nullptr;   // what the registry looks a row up by, when not the update's key
        const char* Coluna = nullptr;  // what is typed, when not the longest text
        const char* Onde = nullptr;    // the rows the registry takes as they are
    } casos[] = {
        {"qd_cadastros/dmBairros.cpp TBairros", Registro<TBairros>()},
        {"qd_cadastros/dmCategorias.cpp TCategorias", Registro<TCategorias>()},
        {"qd_cadastros/dmCupons_Desconto.cpp TCupons_Desconto", Registro<TCupons_Desconto>()},
        {"qd_cadastros/dmGruposClientes.cpp TGruposClientes", Registro<TGruposClientes>()},
        {"qd_cadastros/dmUsuariosRemoto.cpp TUsuariosRemotos", Registro<TUsuariosRemotos>()},
        {"qd_cadastros_produtos/dmProdClasses.cpp TProdClasses", Registro<TProdClasses>()},
        {"qd_cadastros_produtos/dmProdClasses.cpp TProdClasses", Registro<TProdSubClasses>()},
        {"qd_contas_pagar/uGravacaoContasPagar.cpp PrepararGravacaoContasPagar",
         Titulos("contaspagar", PrepararGravacaoContasPagar)},
        {"qd_contas_receber/uGravacaoTitulos.cpp PrepararGravacaoContasReceber",
         Titulos("contasreceber", PrepararGravacaoContasReceber)},
        {"qd_devolucoes/dmMotivosDevolucoes.cpp TMotivosDevolucoes", Registro<TMotivosDevolucoes>(), "CODIGO"},
        {"qd_devolucoes/dmRMAMotivos.cpp TRMAMotivos", Registro<TRMAMotivos>(), "CODIGO"},
        {"qd_documentos_fiscais/dmPedidos_Cheques.cpp TPedidos_Cheques",
         Registro<TPedidos_Cheques>([](TPedidos_Cheques& R, const fb::Row& Chave) {
             return R.FindByPedido(Chave.value(0).toInt(), Chave.value(1));
         }),
         "PEDIDO_ID, ID", "GERADO_CONTASRECEB"},
        {"qd_entregas/dmMotoristas.cpp TMotoristas", Registro<TMotoristas>()},
        {"qd_entregas/dmVeiculos.cpp TVeiculos", Registro<TVeiculos>()},
        {"qd_entregas/dmVeiculos_Tipos.cpp TVeiculos_Tipos", Registro<TVeiculos_Tipos>()},
        {"qd_produtos_regras/dmSetores.cpp TSetores", Registro<TSetores>()},
        {"qd_financeiro/dmCartoesBandeiras.cpp TCartoesBandeiras", Registro<TCartoesBandeiras>(), "CODIGO"},
        {"qd_negocio/dmAgentesCobranca.cpp TAgentesCobranca", Registro<TAgentesCobranca>(), nullptr, "NOME"},
        {"qd_negocio/dmBancos.cpp TBancos", Registro<TBancos>()},
        {"qd_negocio/dmBaseTitutos.cpp TBaseTitulos", Registro<TContasReceber>()},
        {"qd_negocio/dmBaseTitutos.cpp TBaseTitulos", Registro<TContasPagar>()},
        {"qd_negocio/dmCEPs.cpp TCEPS", Registro<TCEPS>()},
        {"qd_negocio/dmCFOPs.cpp TCFOPs", Registro<TCFOPs>()},
        {"qd_negocio/dmCidades.cpp TCidades", Registro<TCidades>()},
        {"qd_negocio/dmContas.cpp TContas", Registro<TContas>()},
        {"qd_negocio/dmEmpresas.cpp TEmpresas", Registro<TEmpresas>(), nullptr, "ANOMEFANTASIA"},
        {"qd_negocio/dmFeriados.cpp TFeriados", Registro<TFeriados>(), "DATA"},
        {"qd_negocio/dmFixos.cpp TRecbtosFixos", Registro<TRecbtosFixos>()},
        {"qd_negocio/dmFixos.cpp TPgtosFixos", Registro<TPgtosFixos>()},
        {"qd_negocio/dmFormasPgto.cpp TFormasPgto", Registro<TFormasPgto>(), nullptr, nullptr,
         "codigo <> '00' and sistema = 'F' and tipo_doc is not null"},
        {"qd_negocio/dmMecanicos.cpp TMecanicos", Registro<TMecanicos>()},
        {"qd_negocio/dmNCM.cpp TNCM", Registro<TNCM>()},
        {"qd_negocio/dmNCM.cpp TClassTribIbsCbs", Registro<TClassTribIbsCbs>()},
        {"qd_negocio/dmPOS.cpp TPOS", Registro<TPOS>()},
        {"qd_negocio/dmPaises.cpp TPaises", Registro<TPaises>()},
        {"qd_negocio/dmRMA.cpp TRMA", Registro<TRMA>()},
        {"qd_negocio/dmRegioes.cpp TRegioes", Registro<TRegioes>()},
        {"qd_negocio/dmTiposNota.cpp TTiposNota", Registro<TTiposNota>()},
        {"qd_negocio/dmVendedores.cpp TVendedores", Registro<TVendedores>()},
        {"qd_pedidos/dmDesc_Padrao.cpp TDesc_Padrao", Registro<TDesc_Padrao>()},
        {"qd_pedidos/dmEntregadores.cpp TEntregadores", Registro<TEntregadores>()},
    };
    static const QRegularExpression modificacao(
        QStringLiteral("^update (\\w+)\\s+set\\s+(.*?)\\s+where\\s+(\\w+) = :OLD_\\3\\b"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression atribuicao(QStringLiteral("\\b(\\w+) = :\\1\\b"));
    QSet<QString> comCaso;
    for (const auto& c : casos) comCaso.insert(QLatin1String(c.Registro));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Registro);
        const auto provar = [&] {
            IConnectionSessionPtr sessao = Connection->NovaSessao();
            sessao->StartTransaction();
            TEstacao e = c.Fabrica(sessao->Contexto());
            const auto m = modificacao.match(e.Modificacao());
            ASSERT_TRUE(m.hasMatch()) << e.Modificacao().toStdString();
            const QString tabela = m.captured(1), chave = m.captured(3);
            QStringList colunas;
            for (auto a = atribuicao.globalMatch(m.captured(2)); a.hasNext();) colunas << a.next().captured(1);
            QStringList condicoes;
            if (colunas.contains(QLatin1String("ACODEMPRESA"), Qt::CaseInsensitive))
                condicoes << QStringLiteral("acodempresa = '1'");
            if (c.Onde) condicoes << QLatin1String(c.Onde);
            const QString filtro =
                condicoes.isEmpty() ? QString() : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
            const QList<fb::Row> linha =
                Consultar(QStringLiteral("select first 1 %1, %4 from %2%3 order by 1")
                              .arg(chave, tabela, filtro, c.Busca ? QLatin1String(c.Busca) : chave));
            ASSERT_FALSE(linha.isEmpty()) << "no row to save: give the case one";
            const QVariant id = linha[0][0];
            ASSERT_TRUE(e.Abrir(linha[0].mid(1))) << VarToStr(linha[0].value(1)).toStdString();
            // The longest text the registry saves, but its key and company.
            QString coluna = QLatin1String(c.Coluna);
            int tamanho = coluna.isEmpty() ? 0 : e.Campo(coluna).Size();
            for (const QString& n : c.Coluna ? QStringList() : colunas) {
                if (n.compare(chave, Qt::CaseInsensitive) == 0 ||
                    n.compare(QLatin1String("ACODEMPRESA"), Qt::CaseInsensitive) == 0)
                    continue;
                const TField& f = e.Campo(n);
                if (f.DataType() == ftString && f.Size() > tamanho) {
                    coluna = n;
                    tamanho = f.Size();
                }
            }
            ASSERT_FALSE(coluna.isEmpty()) << tabela.toStdString();
            const QString lida = e.Campo(coluna).AsString();
            // Texts the registry's own checks take (a description of ten letters
            // at least), each unlike what was read; a flag is turned over.
            const auto outro = [&](const char* Texto, const char* Outro) {
                if (tamanho <= 1) return lida == QLatin1String("T") ? QStringLiteral("F") : QStringLiteral("T");
                const QString t = QLatin1String(Texto).left(tamanho);
                return lida == t ? QLatin1String(Outro).left(tamanho) : t;
            };
            const QString alheia = outro("ALTERADA NA OUTRA ESTACAO", "MUDADA NA OUTRA ESTACAO");
            const QString digitada = outro("REVISADA NESTA ESTACAO", "CORRIGIDA NESTA ESTACAO");
            Executar(QStringLiteral("update %1 set %2 = :v where %3 = :k").arg(tabela, coluna, chave),
                     {{QStringLiteral("v"), alheia}, {QStringLiteral("k"), id}});
            e.Editar();
            e.Campo(coluna).SetAsString(digitada);
            QString recusa;
            try {
                e.Gravar();
                sessao->Commit();
            } catch (const Exception& x) {
                recusa = e.Mensagens->isEmpty() ? TextoAoUsuario(x.Message()) : e.Mensagens->join(u'\n');
                sessao->RollbackRetaining();
            }
            EXPECT_EQ(recusa, QString::fromUtf8("Registro alterado por outro usuário; recarregue e tente de novo."))
                << tabela.toStdString() << '.' << coluna.toStdString();
            EXPECT_EQ(Linhas(QStringLiteral("select %1 from %2 where %3 = :k").arg(coluna, tabela, chave),
                             {{QStringLiteral("k"), id}}),
                      alheia)
                << "the other station's change stays";
            EXPECT_TRUE(e.Pendente());
            EXPECT_EQ(e.Campo(coluna).AsString(), digitada);
        };
        try {
            provar();
        } catch (const Exception& x) {
            ADD_FAILURE() << x.ClassName().toStdString() << ": " << x.Message().toStdString();
        }
    }
    QStringList semCaso = (RegistrosNaFonte() - comCaso).values();
    semCaso.sort();
    EXPECT_EQ(semCaso.join(u'\n'), QString()) << "registries on DefinirAtualizacao without a case";
    QStringList perdidos = (comCaso - RegistrosNaFonte()).values();
    perdidos.sort();
    EXPECT_EQ(perdidos.join(u'\n'), QString()) << "cases of registries the sources no longer have";
}
