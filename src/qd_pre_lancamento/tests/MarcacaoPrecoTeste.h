// The fixture database with the demo purchases that wait for price marking
// (db/demo/177_marcacao_precos.sql), the recovery files in a test folder.
// Base: TBancoMarcacao for the rules, the screens' TBancoTelas for theirs.
#pragma once

#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <QdTesting.h>
#include <uQD_Proc.h>

#include <SysUtils.h>

#include <QFile>
#include <QStandardPaths>

// What the marking's rules read: the company settings (Config) and the
// station file.
class TBancoMarcacao : public TBancoConfiguracoes {
protected:
    TBancoMarcacao() {
        ArquivoConfig = FPastaEstacao.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n");
        this->Executar(
            QStringLiteral("update or insert into tabparam (acodempresa, ltab_enter) values ('1', 'F') "
                           "matching (acodempresa)"));
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
    }
    ~TBancoMarcacao() override {
        Config = nullptr;
        FConfig.reset();
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }

    QdTeste::TPastaTemporaria FPastaEstacao;
    std::unique_ptr<TConfig> FConfig;
};

template <class Base>
class TMarcacaoPrecoSobre : public Base {
protected:
    TMarcacaoPrecoSobre() {
        QStandardPaths::setTestModeEnabled(true);
        this->Executar(
            QStringLiteral("update or insert into setores_emp (id, nome, acodempresa, sigla, tipo) "
                           "values (1, 'LOJA', '1', 'LJ', '01') matching (id)"));
        this->Executar(
            QStringLiteral("update or insert into tabparam (acodempresa) values ('1') matching (acodempresa)"));
        QFile arquivo(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/177_marcacao_precos.sql"));
        if (!arquivo.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("demo 177 não encontrado"));
        QString sql;
        for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n')))
            if (!linha.startsWith(QStringLiteral("--"))) sql += linha + QLatin1Char('\n');
        for (const QString& comando : sql.split(QStringLiteral(";\n")))
            if (!comando.trimmed().isEmpty()) this->Executar(comando);
    }

    QVariant Valor(const QString& Sql, const fb::ParamValues& Params = {}) {
        const QList<fb::Row> r = this->Consultar(Sql, Params);
        return r.isEmpty() ? QVariant() : r.first().first();
    }
    double ProdutoCampo(const char* Codigo, const char* Campo) {
        return Valor(QStringLiteral("select cast(%1 as double precision) from produtos where acodempresa = '1' and "
                                    "acodproduto = '%2'")
                         .arg(QString::fromLatin1(Campo), QString::fromLatin1(Codigo)))
            .toDouble();
    }
};

using TMarcacaoPrecoTeste = TMarcacaoPrecoSobre<TBancoMarcacao>;
