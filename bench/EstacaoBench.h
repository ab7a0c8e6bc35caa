// The station a bench's screens run on: the settings file in a folder of its
// own, company "1" of SP as the current one, the process-wide connection to
// the bench's database and the data services; undone in reverse order.
#pragma once

#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uEmpresaAtual.h>
#include <uQD_Proc.h>
#include <uVarConst.h>

#include <QDir>
#include <QFile>

#include <memory>

class TEstacaoBench {
public:
    TEstacaoBench(const QString& Pasta, const QString& Banco) : FEmpresa({QStringLiteral("1"), QStringLiteral("SP"), 2, 1}) {
        ArquivoConfig = QDir(Pasta).filePath(QStringLiteral("qd_config.ini"));
        QFile ini(ArquivoConfig);
        ini.open(QIODevice::WriteOnly);
        ini.write("[Estacao]\r\nID=1\r\n");
        ini.close();
        FonteEmpresaAtual = &FEmpresa;
        FConexao = TConnection::CriarConexao(Banco, QStringLiteral("QUINDORA"), QString());
        Connection = FConexao.get();
        RegistrarServicosDados();
        InicializarVarConst();
    }
    ~TEstacaoBench() {
        FinalizarVarConst();
        LiberarServicosDados();
        Connection = nullptr;
        FConexao.reset();
        FonteEmpresaAtual = nullptr;
        LiberarLocalConfig();
    }
    TEstacaoBench(const TEstacaoBench&) = delete;
    TEstacaoBench& operator=(const TEstacaoBench&) = delete;

private:
    TEmpresaAtualCopia FEmpresa;
    std::unique_ptr<TConnection> FConexao;
};

// The parameters read into the program's Config for the screens and rules
// that look at them, for as long as it lives.
class TConfigBench {
public:
    TConfigBench() {
        FConfig.RecarregarParametros();
        Config = &FConfig;
    }
    ~TConfigBench() { Config = nullptr; }
    TConfigBench(const TConfigBench&) = delete;
    TConfigBench& operator=(const TConfigBench&) = delete;

private:
    TConfig FConfig;
};
