// The emission form's tests: a small NF-e sale form made of the base (model
// 55, series 1, the customer as participant, stock written off sector 1, the
// note emitted against the fake SEFAZ), on the NF-e fixture (company "1" in
// São Paulo, homologation, customer 1, product "0001" with stock), with the
// customer's address complete and a sale note type.
#pragma once

#include "ControladorTeste.h"
#include "EmissaoNFeTeste.h"

#include <fmCustomEmiNotaFiscal.h>

#include <DBClient.h>
#include <DateUtils.h>
#include <Dinheiro.h>
#include <Forms.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <QdTelas.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmImageLists.h>
#include <dmSequencias.h>
#include <uEstoque.h>
#include <uQD_Proc.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QPointer>

#include <memory>

// No Q_OBJECT: the backup file takes the base's class name.
class TfrmTesteEmiNota : public TfrmCustomEmiNotaFiscal {
public:
    explicit TfrmTesteEmiNota(QWidget* Owner = nullptr) : TfrmCustomEmiNotaFiscal(Owner) {
        OnErroGravacao = [this](QObject* Sender, std::exception_ptr E) { TratarErroNFe(Sender, E); };
        FEmiteNFe = true;
    }
    bool Emitir = true;  // false: the conclusion sends nothing
    using TfrmCustomEmiNotaFiscal::cdsDados;
    using TfrmCustomEmiNotaFiscal::cdsItens;
    using TfrmCustomEmiNotaFiscal::cdsPgtos;
    using TfrmCustomEmiNotaFiscal::LembrarGNRE;
    using TfrmCustomEmiNotaFiscal::ValidarEndereco;
    using TfrmCustomEmiNotaFiscal::ValidarParticipante;
    using TfrmCustomEmiNotaFiscal::VerificarPastaXML;

protected:
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("55"); }
    QString ObterStatusInicial() override { return QStringLiteral("A"); }
    QString ObterSerie() override { return QStringLiteral("1"); }
    QString ObterTipo() override { return QStringLiteral("S"); }
    QVariant ObterAmbiente() override { return 2; }
    QString ObterNumeroDocumento() override {
        TSequencias s(FSessao->GetDatabase(), FSessao->GetTransaction());
        return QStringLiteral("%1").arg(s.ProximoNumeroPorModelo(ObterModelo(), ObterSerie().toInt(), 1), 9, 10,
                                        QLatin1Char('0'));
    }
    QString ObterSQLInsertNota() override {
        QStringList c = Colunas();
        return QStringLiteral("insert into notas (id, %1) values (gen_id(notas_idgen, 1), :%2) returning id")
            .arg(c.join(QStringLiteral(", ")), c.join(QStringLiteral(", :")));
    }
    void AtribuirParametrosNota(TIBSQL& Comando, TDataSet& Dados) override {
        for (const QString& c : Colunas()) Comando.ParamByName(c).SetValue(Dados.FieldByName(c).Value());
    }
    void AtualizarEstoque(int, int) override {
        TEstrategiaEstoquePadrao estoque(&FSessao->GetDatabase(), &FSessao->GetTransaction());
        for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next())
            estoque.BaixarDisponivel(cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString(),
                                     QStringLiteral("1"), -cdsItens.FieldByName(QStringLiteral("nqtde")).AsFloat(), 1,
                                     false);
    }
    void ConcluirProcesso(int NotaId) override {
        if (Emitir) EmitirNFe(NotaId);
    }
    void CarregarParticipante(const QVariant& Codigo) override {
        if (Codigo.isNull() || !Codigo.isValid()) {
            LimparParticipante();
            return;
        }
        IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select * from cliente where acodcliente = :c"));
        q->Params().ParamByName(QStringLiteral("c")).SetValue(Codigo);
        q->Open();
        if (!q->IsEmpty()) PreencherParticipante(*q->GetDataSet());
    }
    void HabilitarParticipante(bool) override {}
    QString ObterSQLTiposNota() override {
        return QStringLiteral("select * \r\nfrom tipos_nota \r\nwhere atipo in ('01') \r\norder by atipo,id");
    }

private:
    static QStringList Colunas() {
        return QStringLiteral(
                   "acodempresa,sestacao,tipo,especie,modelo,serie,documento,dvenda,astatus,cfop,tipo_nota_id,fin_nfe,"
                   "ind_pres,ind_final,frete,acodcliente,anomecliente,aendereco,nnumero,abairro,acidade,auf,acep,"
                   "cod_municipio,acgc,acgf,ind_ie,valor_contabil,ntotal,volumes,npeso_bruto,npeso_liq,ambiente,"
                   "acodusuario,can_cancel,limpresso,is_venda,ind_intermed,setor_id")
            .split(u',');
    }
};

class TEmissaoFormTeste : public TEmissaoNFeTeste {
protected:
    TEmissaoFormTeste() {
        NovaCidade(3550308, QStringLiteral("SAO PAULO"), QStringLiteral("3550308"), 35);
        Parametro(QStringLiteral("layout_nfe = 5, uf = 'SP', gravar_xml_ws = 'F', serie_nfe = 1"));
        Executar(QStringLiteral("update cliente set aendereco = 'AV PAULISTA', nnumero = 900, abairro = 'BELA VISTA', "
                                "acidade = 'SAO PAULO', auf = 'SP', acep = '01310100', crt = '3' where acodcliente = 1"));
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, "
                                "class_trib_ibs_cbs) values (1, '01', 'VENDA', '000', '000001') matching (id)"));
        Executar(QStringLiteral("update produtos set npeso_bruto = 0, npeso_liq = 0, class_fiscal = '73181500', aunidade = 'UN', "
                                "nprecovenda = 10 "
                                "where acodproduto = '0001'"));
        DefinirEstoque(QStringLiteral("0001"), 1, 1000);
        NovoMeio(QStringLiteral("00"), QStringLiteral("DINHEIRO"), QStringLiteral("01"));
        NovoUsuario(8, QStringLiteral("GERENTE"));
        // The sale screens' saves ask the options their menu opens them by.
        for (const char* p : {"EMI_NF_VENDA", "EM_NF_VEN_S_PED", "EMI_NF1S_S_PED", "EMI_NF_LICIT", "EMI_NF_VINC_CF",
                              "EMI_ROM_SAI_SRV", "EMI_NF_ENTRGFUT", "EMI_NF_OUTR_ENT", "EMI_NF_DEV_VEND"})
            Conceder(8, QLatin1String(p));
        Logar(8);
        FImagens = std::make_unique<TImageLists>();
        ImageLists = FImagens.get();
        // The user's data folder of this test alone: a backup of a note left
        // typing by another test would be offered back at every opening.
        FDadosUsuarioAnterior = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Pasta.Arquivo(QStringLiteral("dados")).toUtf8());
    }
    ~TEmissaoFormTeste() override {
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImageLists = nullptr;
        qputenv("XDG_DATA_HOME", FDadosUsuarioAnterior);
    }

    // The form, open on a new note (a backup left by an earlier screen of
    // the test is discarded first: no offer to answer).
    // The shop's products have a sale price unless a test says otherwise: a
    // sale line typed at 0,00 asks the user first.
    void NovoProduto(const QString& Codigo, QVariantMap Outros = {}, std::initializer_list<int> Setores = {1}) {
        if (!Outros.contains(QStringLiteral("nprecovenda"))) Outros.insert(QStringLiteral("nprecovenda"), 10);
        TEmissaoNFeTeste::NovoProduto(Codigo, Outros, Setores);
    }
    TfrmTesteEmiNota& Form() {
        if (!FForm) {
            DescartarBackups();
            FForm = TForm::Create<TfrmTesteEmiNota>();
            FForm->Show();
        }
        return *FForm;
    }
    // The backups of the notes left typing, in this test's data folder.
    static void DescartarBackups() {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/autosalvamento"))
            .removeRecursively();
    }
    // The form opened over the backup, the offer answered with Respostas.
    void AbrirSobreBackup(std::initializer_list<int> Respostas) {
        QdTeste::TCaixasRoteirizadas caixas;
        for (int r : Respostas) caixas.Responder(r);
        delete FForm;
        FForm = TForm::Create<TfrmTesteEmiNota>();
        FForm->Show();
        Caixas = caixas.Caixas();
    }
    // The form opened over a backup, whose offer is declined twice: kept.
    void AbrirGuardandoBackup() { AbrirSobreBackup({IDNO, IDNO}); }
    // The customer as participant and CFOP 5102.
    void Cabecalho() {
        TDataSet& d = Form().Dados();
        d.FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5102"));
        d.FieldByName(QStringLiteral("IND_PRES")).SetAsString(QStringLiteral("1"));
        d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
    }
    // A line of product "0001": Qtde at Preco, ICMS 00 at 18 %, PIS and
    // COFINS 01, posted.
    void Item(double Qtde, Currency Preco) {
        EscreverItem(Qtde, Preco);
        TDataSet& i = Form().Itens();
        auto s = [&](const char* Campo, const QVariant& V) { i.FieldByName(QLatin1String(Campo)).SetValue(V); };
        if (!Form().CalculoAutomatico()) {
            // Without the automatic calculation the PIS and COFINS are typed too.
            const Currency base = AplicarTaxa(Preco, Qtde, TRegraDinheiro::ABNT, 4);
            s("vr_base_pis", QVariant::fromValue(base));
            s("vr_pis", QVariant::fromValue(AplicarTaxa(base, 0.0165, TRegraDinheiro::ABNT, 4)));
            s("vr_base_cofins", QVariant::fromValue(base));
            s("vr_cofins", QVariant::fromValue(AplicarTaxa(base, 0.076, TRegraDinheiro::ABNT, 4)));
        }
        i.Post();
    }
    // The same line appended and typed, not posted.
    void EscreverItem(double Qtde, Currency Preco) {
        TDataSet& i = Form().Itens();
        i.Append();
        auto s = [&](const char* Campo, const QVariant& V) { i.FieldByName(QLatin1String(Campo)).SetValue(V); };
        s("acodproduto", QStringLiteral("0001"));
        s("descr_servico", QStringLiteral("PARAFUSO M6 ZINCADO"));
        s("aunidade", QStringLiteral("UN"));
        s("nunid_trans", 1);
        s("astatus", QStringLiteral("E"));
        s("acodempresa", QStringLiteral("1"));
        s("cfop", QStringLiteral("5102"));
        s("cst", QStringLiteral("000"));
        s("cst_pis", QStringLiteral("01"));
        s("cst_cofins", QStringLiteral("01"));
        s("cod_ncm", QStringLiteral("73181500"));
        s("npercicms", 18);
        s("perc_pis", 1.65);
        s("perc_cofins", 7.6);
        s("nqtde", Qtde);
        s("npreco", QVariant::fromValue(Preco));
    }
    void Pagamento(const QString& Meio, Currency Valor) {
        TDataSet& p = Form().Pgtos();
        p.Append();
        p.FieldByName(QStringLiteral("PGTO_ID")).SetAsString(Meio);
        p.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(Valor);
        p.Post();
    }
    // The counter of model 55 series 1: the next note gets Numero + 1.
    void ProximoNumero(int Numero) {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        TSequencias(s->GetDatabase(), s->GetTransaction()).DefinirNumeroPorModelo(QStringLiteral("55"), 1, Numero - 1);
        s->Commit();
    }
    // The stock of Produto in sector 1 (1 000) counted a month before today,
    // once: movements post against it, and none may be dated before it. The
    // day is the code's today, which the test pins, not the database's.
    void EstoqueContadoHaUmMes(const QString& Produto = QStringLiteral("0001")) {
        Executar(QStringLiteral("insert into movestoq (acodempresa, acodproduto, atipomov, setor_id, dimplantacao, "
                                "nqtdemov, estoqueatual, data_hora) select '1', :p, 'I', 1, :dia, 1000, 1000, :instante "
                                "from rdb$database where not exists (select 1 from movestoq where acodproduto = :p and "
                                "atipomov = 'I')"),
                 {{QStringLiteral("p"), Produto},
                  {QStringLiteral("dia"), ToQDateTime(IncDay(Date(), -30))},
                  {QStringLiteral("instante"), ToQDateTime(IncDay(Now(), -30))}});
    }
    QString Committed(const QString& Sql, const fb::ParamValues& P = {}) { return Valor(Sql, P); }

    QPointer<TfrmTesteEmiNota> FForm;
    QByteArray FDadosUsuarioAnterior;
    QList<QdTeste::TCaixa> Caixas;  // the boxes of the last AbrirSobreBackup
    std::unique_ptr<TImageLists> FImagens;
};
