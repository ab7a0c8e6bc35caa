#include "uSQLNegocio.h"

#include "dmEmpresas.h"

#include <dmConsulta.h>

#include <IB.h>
#include <MessageHook.h>
#include <Variants.h>
#include <uAppCoreLogger.h>

QString ParametroTexto(const QString& Nome, const QString& Valor) {
    return QStringLiteral("cast(:%1 as varchar(%2))").arg(Nome).arg(qMax<qsizetype>(1, Valor.size()));
}

void DefinirAtualizacao(TIBUpdateSQL& Atualizacao, const QString& Tabela, const QStringList& Colunas,
                        const QString& Chave) {
    QStringList Valores, Atribuicoes, ComoLido;
    for (const QString& Nome : Colunas) {
        Valores << u':' + Nome;
        Atribuicoes << QStringLiteral("  %1 = :%1").arg(Nome);
        if (Nome.compare(Chave, Qt::CaseInsensitive) != 0)
            ComoLido << QStringLiteral("  and %1 is not distinct from :OLD_%1").arg(Nome);
    }
    Atualizacao.InsertSQL().SetText(
        QStringLiteral("insert into %1\n  (%2)\nvalues\n  (%3)")
            .arg(Tabela, Colunas.join(QStringLiteral(", ")), Valores.join(QStringLiteral(", "))));
    // The statement writes every column: it must find the row as it was read,
    // or a row another station saved meanwhile would be written over with
    // what this one showed. No row found is "changed by another user", and
    // the row stays pending as the user typed it.
    Atualizacao.ModifySQL().SetText(QStringLiteral("update %1\nset\n%2\nwhere\n  %3 = :OLD_%3\n%4")
                                        .arg(Tabela, Atribuicoes.join(QStringLiteral(",\n")), Chave,
                                             ComoLido.join(u'\n')));
    Atualizacao.DeleteSQL().SetText(QStringLiteral("delete from %1\nwhere\n  %2 = :OLD_%2").arg(Tabela, Chave));
    Atualizacao.RefreshSQL().SetText(QStringLiteral("select * from %1\nwhere\n  %2 = :%2").arg(Tabela, Chave));
}

bool LerPrimeiroTexto(const QString& Sql, const QVariantMap& Parametros, QString& Texto) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(Sql);
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) Q->ParamByName(it.key()).SetValue(*it);
    Q->Open();
    if (Q->IsEmpty()) return false;
    Texto = Q->Fields()[0].AsString();
    return true;
}

TCondicoesChave ChaveNaEmpresa(const QString& CampoChave, const QVariant& Key) {
    TCondicoesChave c{{QStringLiteral("ACODEMPRESA = :acodempresa")},
                      {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}}};
    if (VarIsNull(Key)) {
        c.Condicoes << CampoChave + QStringLiteral(" is null");
    } else {
        c.Condicoes << CampoChave + QStringLiteral(" = :key");
        c.Parametros.insert(QStringLiteral("key"), Key);
    }
    return c;
}

QString TextoRecusa(const TClientDataSet& Dados, const EReconcileError& E) {
    const std::exception_ptr erro = Dados.Provider() ? Dados.Provider()->FirstApplyError() : nullptr;
    if (!erro) return TextoAoUsuario(E.Message());
    try {
        std::rethrow_exception(erro);
    } catch (const EIBError& e) {
        if (!e.IsLockConflict()) return TextoAoUsuario(E.Message());
        GetLogger()->Warn(QStringLiteral("Registro ocupado por outra estação: ") + e.Message());
        return QStringLiteral("Outra estação está alterando este registro. Tente novamente.");
    } catch (...) {
        return TextoAoUsuario(E.Message());
    }
}

decltype(TClientDataSet::OnReconcileError) MostrarErroAplicacao(const TPergunta& Pergunta) {
    return [&Pergunta](TClientDataSet& Dados, EReconcileError& E, TUpdateKind, TReconcileAction& Action) {
        Perguntar(Pergunta, TextoRecusa(Dados, E), QString::fromUtf8("Erro aplicando alterações"), MB_OK | MB_ICONERROR);
        Action = raSkip;
    };
}

int ProximaChaveLivre(const std::function<IConsultaPtr()>& Nova, const QString& Gerador, const QString& Tabela,
                      const QString& Coluna) {
    IConsultaPtr gerador = Nova();
    gerador->GetSQL().SetText(QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(Gerador));
    IConsultaPtr existe = Nova();
    existe->GetSQL().SetText(QStringLiteral("select count(*) from %1 where %2 = :chave").arg(Tabela, Coluna));
    for (;;) {
        gerador->Open();
        const int valor = gerador->Fields()[0].AsInteger();
        gerador->Close();
        existe->ParamByName(QStringLiteral("chave")).SetAsInteger(valor);
        existe->Open();
        const bool livre = existe->Fields()[0].AsInteger() == 0;
        existe->Close();
        if (livre) return valor;
    }
}
