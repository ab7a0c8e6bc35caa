// The entry base form's tests: a purchase screen made of the base (supplier
// as participant, model and series of the test's choosing, the header written
// by an explicit insert), on the product tests' company "1" in São Paulo with
// supplier 7 (complete address, valid CNPJ), products "0010" to "0030", a
// purchase note type listing CFOP 1102 and the user logged on. Message boxes
// are recorded and answered from a list; the recovery files go to a private
// data folder.
#pragma once

#include "../../qd_compras/tests/BancoCompras.h"

#include <fmCustomLanNotaFiscal.h>

#include <DBClient.h>
#include <Dinheiro.h>
#include <Forms.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmImageLists.h>
#include <uGravacaoNotaEntrada.h>

#include <QCoreApplication>
#include <QLineEdit>

#include <deque>
#include <memory>

// The test screen's save: the header by the explicit insert of Colunas, the
// stock step handed to the screen's AoBaixarEstoque.
class TGravacaoTesteLanNota : public TGravacaoNotaLancada {
public:
    TGravacaoTesteLanNota(const std::function<void(int NotaId)>& AoBaixarEstoque, IConnectionSession& Sessao,
                          TClientDataSet& Dados, TClientDataSet& Itens, TClientDataSet& Pgtos, TClientDataSet& Titulos,
                          TClientDataSet& GerarContas, TClientDataSet& NotasRef)
        : TGravacaoNotaLancada(Sessao, Dados, Itens, Pgtos, Titulos, GerarContas, NotasRef),
          FAoBaixarEstoque(AoBaixarEstoque) {
        Direito = QStringLiteral("NOTASCOMPRA");
    }
    static QStringList Colunas() {
        return QStringLiteral("acodempresa,sestacao,tipo,especie,modelo,serie,documento,dvenda,dentsaid,astatus,cfop,"
                              "tipo_nota_id,fin_nfe,frete,acodfornecedor,anomecliente,aendereco,nnumero,abairro,"
                              "acidade,auf,acep,cod_municipio,acgc,acgf,valor_contabil,ntotal,valor_frete,volumes,"
                              "npeso_bruto,npeso_liq,acodusuario,can_cancel,limpresso,is_venda,setor_id,chave_acesso,"
                              "aobservacao")
            .split(u',');
    }
    QString GetSQLInsertNota() override {
        const QStringList c = Colunas();
        return QStringLiteral("insert into notas (id, %1) values (gen_id(notas_idgen, 1), :%2) returning id")
            .arg(c.join(QStringLiteral(", ")), c.join(QStringLiteral(", :")));
    }
    void PreencherParametrosNota(TIBSQL& Comando, TDataSet& D) override {
        for (const QString& c : Colunas()) {
            TField& f = D.FieldByName(c);
            Comando.ParamByName(c).SetValue(f.IsNull() ? QVariant() : f.Value());
        }
    }
    void DoBaixarEstoque(int NotaId) override {
        if (FAoBaixarEstoque) FAoBaixarEstoque(NotaId);
    }
    void ConferirPedidoCompra(int) override {}

private:
    const std::function<void(int NotaId)>& FAoBaixarEstoque;
};

// No Q_OBJECT: the recovery file takes the base's class name.
class TfrmTesteLanNota : public TfrmCustomLanNotaFiscal {
public:
    explicit TfrmTesteLanNota(QWidget* Owner = nullptr) : TfrmCustomLanNotaFiscal(Owner) {}
    QString Modelo = QStringLiteral("01");
    std::function<void(int NotaId)> AoBaixarEstoque;  // a test's failure inside the save

    using TfrmCustomLanNotaFiscal::cdsDados;
    using TfrmCustomLanNotaFiscal::cdsItens;
    using TfrmCustomLanNotaFiscal::cdsNotasRef;
    using TfrmCustomLanNotaFiscal::cdsRefECF;
    using TfrmCustomLanNotaFiscal::cdsRefNFE;
    using TfrmCustomLanNotaFiscal::cdsRefCTe;
    using TfrmCustomLanNotaFiscal::cdsRefNF;
    using TfrmCustomLanNotaFiscal::FormKeyDown;

    bool ExisteNota(const QVariant& Participante, const QString& Modelo_, const QString& Numero,
                    const QString& Serie) override {
        IConsultaPtr q = Sessao().NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select count(*) from notas where acodfornecedor = :p and modelo = :m and "
                                           "documento = :d and serie = :s and tipo = 'E'"));
        q->Params().ParamByName(QStringLiteral("p")).SetValue(Participante);
        q->Params().ParamByName(QStringLiteral("m")).SetAsString(Modelo_);
        q->Params().ParamByName(QStringLiteral("d")).SetValue(Numero.toLongLong());
        q->Params().ParamByName(QStringLiteral("s")).SetAsString(Serie);
        q->Open();
        return q->Fields()[0].AsInteger() > 0;
    }
    bool CarregarNota(const QVariant& Participante) override {
        AbrirNotaDaConsulta({{QStringLiteral("participante"), Participante},
                             {QStringLiteral("documento"), GetNumero().toLongLong()},
                             {QStringLiteral("modelo"), GetModelo()},
                             {QStringLiteral("serie"), GetSerie()}});
        return !Itens().IsEmpty();
    }
    QVariant GetCodParticipante() override { return Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).Value(); }
    void PesquisarPedido() override {}
    void PesquisarOrcamento() override {}
    void PesquisarParticipante() override {}
    QString GetSQLTiposNota() override { return QStringLiteral("select * from tipos_nota where atipo = '02' order by id"); }
    void HabilitarParticipante(bool) override {}
    void AtualizarDadosParticipante(const QVariant&) override {}
    std::unique_ptr<TGravacaoNotaLancada> CriarGravacao() override {
        return std::make_unique<TGravacaoTesteLanNota>(AoBaixarEstoque, Sessao(), cdsDados, cdsItens, cdsPgtos, cdsCPCR,
                                                       cdsGerarContas, cdsNotasRef);
    }
    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetModelo() override { return Modelo; }
    QString GetStatusInicial() override { return QStringLiteral("E"); }
    QString GetTipo() override { return QStringLiteral("E"); }

    static QStringList Colunas() { return TGravacaoTesteLanNota::Colunas(); }
};

class TLancamentoTeste : public TBancoCompras {
protected:
    TLancamentoTeste() {
        // The test screen's save asks the purchase's option.
        Conceder(1, QStringLiteral("NOTASCOMPRA"));
        Logar(1);
        qputenv("XDG_DATA_HOME", Pasta.Arquivo(QStringLiteral("dados")).toUtf8());
        NovaRegiao(QStringLiteral("SP"), 35);
        Executar(QStringLiteral("update fornecedor set aendereco = 'RUA DAS FLORES', nnumero = 100, abairro = 'CENTRO', "
                                "acidade = 'SAO PAULO', auf = 'SP', acep = '01310100', acgc = '11222333000181', "
                                "atipo = 'J' where acodfornecedor = 7"));
        NovoProduto(QStringLiteral("0030"), {{QStringLiteral("aunidade"), QStringLiteral("UN")}});
        Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values ('73181500', 'PARAFUSOS')"));
        Executar(QStringLiteral("update produtos set class_fiscal = '73181500'"));
        int idUnidade = 0;
        for (const char* p : {"0010", "0020", "0030"})
            Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values "
                                    "(:i, :p, 'UN', 1)"),
                     {{QStringLiteral("i"), ++idUnidade}, {QStringLiteral("p"), QString::fromLatin1(p)}});
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA')"));
        for (const char* cfop : {"1102", "1403"})
            Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (2, :c)"),
                     {{QStringLiteral("c"), QString::fromLatin1(cfop)}});
        Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1102', 'COMPRA PARA "
                                "COMERCIALIZACAO')"));
        Executar(QStringLiteral("insert into ceps (acep, auf, aviso_desativado) values ('99999999', 'SP', 'T')"));
        FImagens = std::make_unique<TImageLists>();
        ImageLists = FImagens.get();
        SetMessageBoxHook([this](const QString& Texto, const QString& Titulo, int) {
            Mensagens << Titulo + u'|' + Texto;
            if (Respostas.empty()) return IDYES;
            const int r = Respostas.front();
            Respostas.pop_front();
            return r;
        });
    }
    ~TLancamentoTeste() override {
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImageLists = nullptr;
        qunsetenv("XDG_DATA_HOME");
    }

    // The form, open on a new note.
    TfrmTesteLanNota& Form() {
        if (!FForm) {
            FForm = TForm::Create<TfrmTesteLanNota>();
            FForm->Show();
        }
        return *FForm;
    }
    // The screen the helpers below fill: the base's test screen, or a
    // layer's in the layers' fixtures.
    virtual TfrmCustomLanNotaFiscal& Nota() { return Form(); }
    // Supplier 7, note 000123 series 1 of model 01, CFOP 1102, issued and
    // entered on 10/12/2026.
    void Cabecalho(const QString& Numero = QStringLiteral("000123")) {
        TDataSet& d = Nota().Dados();
        d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(7);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1102"));
        d.FieldByName(QStringLiteral("DVENDA")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10)));
        d.FieldByName(QStringLiteral("DENTSAID")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10)));
        Nota().edtNumNota->setText(Numero);
        Nota().edtSerie->setText(QStringLiteral("1"));
    }
    // An item of Produto, Qtde at Preco, CST Cst at 18 %, PIS and COFINS 50 (1,65 % and 7,6 %),
    // posted; its values as the items' computations work them out.
    void Item(const QString& Produto, double Qtde, Currency Preco, const QString& Cst = QStringLiteral("000"),
              const QString& Descricao = {}) {
        TDataSet& i = Nota().Itens();
        i.Append();
        auto s = [&](const char* Campo, const QVariant& V) { i.FieldByName(QLatin1String(Campo)).SetValue(V); };
        s("acodproduto", Produto);
        s("descr_servico", Descricao.isEmpty() ? QStringLiteral("PRODUTO ") + Produto : Descricao);
        s("aunidade", QStringLiteral("UN"));
        s("cfop", QStringLiteral("1102"));
        s("cst", Cst);
        s("cst_a_nf", Cst.left(1));
        s("cst_b_nf", Cst.mid(1));
        s("npercicms", 18.0);
        s("cst_pis", QStringLiteral("50"));
        s("cst_cofins", QStringLiteral("50"));
        s("cod_ncm", QStringLiteral("73181500"));
        s("perc_pis", 1.65);
        s("perc_cofins", 7.6);
        s("nqtde", Qtde);
        s("npreco", QVariant::fromValue(Preco));
        i.Post();
    }
    // The message of the exception Acao raises, or "<nada>".
    QString ErroDe(const std::function<void()>& Acao) { return Erro(Acao); }

    std::deque<int> Respostas;  // answers to the message boxes, in order (then Yes)
    TfrmTesteLanNota* FForm = nullptr;
    std::unique_ptr<TImageLists> FImagens;
};
