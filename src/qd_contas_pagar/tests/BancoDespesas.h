// The fixture of the expense tests: the product screens' fixture (company "1",
// user 7 logged on, a session the objects write in) with supplier 7 without a
// financial account, category 4, cost centre 3 (id 10), the paying account
// 20 (1 000,00) and the holidays 25/12/2026 and 01/01/2027. The clock stands
// at Sunday 13/12/2026 10:30.
#pragma once

#include "../../qd_cadastros_produtos_telas/tests/BancoCadastrosProdutos.h"

#include <dmDespesas.h>
#include <dmFeriados.h>

#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>

#include <memory>

class TBancoDespesas : public TBancoCadastrosProdutos {
protected:
    TBancoDespesas() {
        NovoFornecedor(7, QStringLiteral("OFICINA GUANABARA LTDA"));
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) "
                                "values (4, 'MANUTENCAO DE EQUIPAMENTOS', '1')"));
        Executar(QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) "
                                "values (10, 3, 'ADMINISTRACAO GERAL', '1')"));
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, "
                                "limite, check_limite, bloqueada, acodempresa) values (20, 'CAIXA DE DESPESAS', "
                                "'010', 1000, 1000, 'D', 'F', 0, 'F', 'F', '1')"));
        Executar(QStringLiteral("insert into feriados (id, acodempresa, adescricao, data) values "
                                "(1, '1', 'NATAL', '2026-12-25')"));
        Executar(QStringLiteral("insert into feriados (id, acodempresa, adescricao, data) values "
                                "(2, '1', 'CONFRATERNIZACAO', '2027-01-01')"));
        TFeriados::LiberarCache();
        // The next expense is number 42.
        Executar(QStringLiteral("insert into tbl_sequencias (acodempresa, nome, valor) values ('1', 'DESPESAS', 41)"));
        Desp = std::make_unique<TDespesas>(nullptr, Sessao->Contexto());
        Desp->OnPergunta = [this](const QString& Texto, const QString&, int) {
            Avisos << Texto;
            return IDOK;
        };
        Desp->FindByKey(QVariant());
    }
    ~TBancoDespesas() override { TFeriados::LiberarCache(); }

    static TDateTime Dia(int Ano, int Mes, int Dia) { return EncodeDate(Word(Ano), Word(Mes), Word(Dia)); }

    // A new expense of Valor in category 4 and cost centre 3, posted; paid
    // from Conta when given.
    void Nova(double Valor, const QVariant& Conta = QVariant(), const QVariant& Fornecedor = QVariant()) {
        Desp->Append();
        TDataSet& d = Desp->GetDataSet();
        d.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("REVISAO DA EMPILHADEIRA"));
        d.FieldByName(QStringLiteral("VALOR")).SetAsFloat(Valor);
        Desp->SetCategoriaID(4);
        Desp->SetCodCentroCustos(3);
        Desp->SetContaID(Conta);
        Desp->SetFornecedorID(Fornecedor);
        d.Post();
    }
    void Parcela(const char* Desdobramento, TDateTime Vencto, double Valor, const char* TipoDoc = "B") {
        TClientDataSet& c = Desp->GetCheques();
        c.Append();
        c.FieldByName(QStringLiteral("DESDOBRAMENTO")).SetAsString(QLatin1String(Desdobramento));
        c.FieldByName(QStringLiteral("TIPO_DOC")).SetAsString(QLatin1String(TipoDoc));
        c.FieldByName(QStringLiteral("BANCO")).SetAsString(QStringLiteral("237"));
        c.FieldByName(QStringLiteral("DT_VENCTO")).SetAsDateTime(Vencto);
        c.FieldByName(QStringLiteral("VALOR")).SetAsFloat(Valor);
        c.Post();
    }
    // The apply committed, or rolled back when a row was refused.
    int Gravar() {
        const int falhas = Desp->ApplyUpdates();
        if (falhas == 0)
            Sessao->CommitRetaining();
        else
            Sessao->RollbackRetaining();
        return falhas;
    }
    // "operation|value|description" of an account's history, oldest first.
    QString Historico(int Conta) {
        return Linhas(QStringLiteral("select operacao, valor, descricao from historicocontas where conta_id = :c "
                                     "order by id"),
                      {{QStringLiteral("c"), Conta}});
    }

    std::unique_ptr<TDespesas> Desp;
    QStringList Avisos;
};
