// The fixture of the delivery tests: companies "1" (in Campinas) and "2",
// two payment methods, customers on routes 1 and 2, a consumer, drivers and
// vehicles of both companies, and a helper that writes sales orders behind
// the objects' back. The objects under test work in Sessao.
#pragma once

#include "../../qd_negocio/tests/BancoPessoas.h"

#include <dmOrdens_Entrega.h>
#include <DateUtils.h>
#include <uQD_Proc.h>

#include <QdTesting.h>

#include <functional>
#include <memory>

class TBancoEntregas : public TBancoPessoas {
protected:
    TBancoEntregas() {
        ArquivoConfig = Pasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Dispositivos]\r\nUsarCodBarras=False\r\n[miscelaneas]\r\nconsultar_cep_auto=0\r\n");
        Executar(QStringLiteral(
            "insert into cademp (acodemp, arazaosocial, acgc, aendereco, abairro, acidade, auf) values ('1', "
            "'FERRAGENS SÃO JOÃO LTDA', '11222333000181', 'RUA BARÃO DE JAGUARA 900', 'CENTRO', 'CAMPINAS', 'SP')"));
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('2', 'FILIAL VALINHOS', "
                                "'11222333000262')"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (3, '03', 'CARTÃO')"));
        Executar(QStringLiteral("insert into cadrotas (rota_id, descricao) values (1, 'CENTRO')"));
        Executar(QStringLiteral("insert into cadrotas (rota_id, descricao) values (2, 'RODOVIA')"));
        NovoCliente(2, QStringLiteral("MARIA APARECIDA"),
                    {{QStringLiteral("rota_id"), 1}, {QStringLiteral("aendereco"), QStringLiteral("RUA A")},
                     {QStringLiteral("abairro"), QStringLiteral("CENTRO")},
                     {QStringLiteral("acidade"), QStringLiteral("CAMPINAS")}, {QStringLiteral("auf"), QStringLiteral("SP")},
                     {QStringLiteral("acep"), QStringLiteral("13015001")}});
        NovoCliente(3, QStringLiteral("D'ÁVILA AÇÚCAR LTDA"), {{QStringLiteral("rota_id"), 2}});
        NovoCliente(4, QStringLiteral("SEM ROTA"));
        Executar(QStringLiteral("insert into motoristas (id, codigo, nome, acodempresa) values (1, 1, 'JOSÉ', '1')"));
        Executar(QStringLiteral("insert into motoristas (id, codigo, nome, acodempresa) values (2, 2, 'MÁRCIO', '2')"));
        Executar(QStringLiteral("insert into veiculos_tipos (id, adescricao) values (1, 'CAMINHÃO')"));
        Executar(QStringLiteral("insert into veiculos (id, placa, tipo_id, cliente_id, modelo, descr_veiculo, "
                                "tipo_combustivel, peso_suportado) values (1, 'ABC1D23', 1, 2, 'DELIVERY', 'BAÚ', "
                                "'D', 100)"));
        for (const char* g : {"MOTORISTAS_IDGEN", "VEICULOS_IDGEN", "VEICULOS_TIPOS_IDGEN"})
            Executar(QStringLiteral("set generator %1 to 2").arg(QLatin1String(g)));
        NovoUsuario(9, QStringLiteral("OPERADOR"));
        Logar(9);
    }
    ~TBancoEntregas() override {
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }

    // A sales order (TIPO "V") of company Empresa; its number is its id.
    void NovoPedido(int Id, int Cliente, const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("pedidos"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("numero"), Id},
                   {QStringLiteral("tipo"), QStringLiteral("V")},
                   {QStringLiteral("status"), QStringLiteral("P")},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("cliente_id"), Cliente == 0 ? QVariant() : QVariant(Cliente)},
                   {QStringLiteral("nomecliente"), QStringLiteral("CLIENTE %1").arg(Cliente)},
                   {QStringLiteral("dataemissao"), QStringLiteral("2026-12-14 10:00:00")},
                   {QStringLiteral("valorpedido"), 100},
                   {QStringLiteral("peso_bruto"), 10},
                   {QStringLiteral("formapgto"), QStringLiteral("01")}},
                  Outros);
    }

    std::unique_ptr<TOrdens_Entrega> NovaOrdem(TDBContext Ctx) {
        auto o = std::make_unique<TOrdens_Entrega>(nullptr, Ctx);
        o->Relogio = [] { return FromQDateTime(QDateTime(QDate(2026, 12, 16), QTime(14, 30))); };
        o->FindByKey(QVariant());
        return o;
    }
    // A new order of driver 1 in vehicle 1 with the sales orders Pedidos.
    void Preencher(TOrdens_Entrega& O, std::initializer_list<int> Pedidos,
                   const QString& Descricao = QStringLiteral("ENTREGAS DA TARDE")) {
        O.Append();
        O.GetDataSet().FieldByName(QStringLiteral("adescricao")).SetAsString(Descricao);
        O.GetDataSet().FieldByName(QStringLiteral("cod_motorista")).SetAsInteger(1);
        O.GetDataSet().FieldByName(QStringLiteral("cod_veiculo")).SetAsInteger(1);
        for (int p : Pedidos) Item(O, p);
    }
    static void Item(TOrdens_Entrega& O, int Pedido) {
        TClientDataSet& i = O.GetItens();
        i.Append();
        i.FieldByName(QStringLiteral("num_ped")).SetAsInteger(Pedido);
        i.Post();
    }
    template <class E>
    static QString Erro(const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const E& e) {
            return e.Message();
        }
        return QStringLiteral("<nada>");
    }

    QdTeste::TPastaTemporaria Pasta;
};
