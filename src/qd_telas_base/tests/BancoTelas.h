// The screens' tests on a fixture database: the process-wide connection, the
// station file, the company settings (Config) and the image lists, with two
// small tables of codes: cores (code and description) and itens (each pointing
// to a colour, so a used colour can't be deleted).
#pragma once

#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <QdTelas.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmImageLists.h>
#include <uQD_Proc.h>

#include <functional>
#include <memory>

class TBancoTelas : public TBancoConfiguracoes {
protected:
    TBancoTelas() {
        ArquivoConfig = FPastaEstacao.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n");
        Executar(QStringLiteral("create table cores (acodigo integer not null primary key, "
                                "adescricao varchar(40) character set ISO8859_1)"));
        Executar(QStringLiteral("create table itens (id integer not null primary key, "
                                "acodcor integer references cores (acodigo))"));
        Executar(QStringLiteral("insert into cores values (1, 'AZUL')"));
        Executar(QStringLiteral("insert into cores values (2, 'VERDE')"));
        Executar(QStringLiteral("insert into itens values (10, 1)"));
        TabEnter(false);
        FImagens = std::make_unique<TImageLists>();
        ImageLists = FImagens.get();
    }
    ~TBancoTelas() override {
        ImageLists = nullptr;
        Config = nullptr;
        FConfig.reset();
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }
    // The company setting that makes Enter move to the next field.
    void TabEnter(bool Ligado) {
        Executar(QStringLiteral("update or insert into tabparam (acodempresa, ltab_enter) values ('1', :t) "
                                "matching (acodempresa)"),
                 {{QStringLiteral("t"), Ligado ? QStringLiteral("T") : QStringLiteral("F")}});
        Config = nullptr;
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
    }
    QString Descricao(int Codigo) {
        const auto linhas = Consultar(QStringLiteral("select adescricao from cores where acodigo = :c"),
                                      {{QStringLiteral("c"), Codigo}});
        return linhas.isEmpty() ? QStringLiteral("<nenhuma>") : linhas[0][0].toString();
    }

    QdTeste::TPastaTemporaria FPastaEstacao;
    std::unique_ptr<TConfig> FConfig;
    std::unique_ptr<TImageLists> FImagens;
};

namespace QdTeste {

// Why Acao was refused: the message it raised, or the text of the one box it
// showed (a toolbar action shows its error there); "<0 caixas>" when neither.
inline QString Recusa(TCaixasRoteirizadas& Caixas, const std::function<void()>& Acao) {
    Caixas.Limpar();
    try {
        Acao();
    } catch (const Exception& e) {
        return Caixas.Caixas().isEmpty() ? e.Message() : QStringLiteral("<caixa e exceção>");
    }
    return Caixas.Caixas().size() == 1 ? Caixas.Ultima().Texto
                                       : QStringLiteral("<%1 caixas>").arg(Caixas.Caixas().size());
}

}  // namespace QdTeste
