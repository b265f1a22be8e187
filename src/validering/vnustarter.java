// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the Nu HTML Checker's servlet for Tavlevirke, run by Java from this source file with
// vnu.jar on the class path. It is the checker's own server (the same filters and servlet),
// with two differences that keep it Tavlevirke's alone:
//
//  * Every request must carry this run's key in the X-Tavlevirke-Noegle header. The key comes
//    in the environment (TAVLEVIRKE_VNU_NOEGLE), which only this user can read, never on the
//    command line, which every user can. A request without it, or one a browser sends for a
//    page (it names the page's Origin), gets an empty 403 before the checker sees it.
//  * No Access-Control-* header leaves it, so no page in a browser may read an answer.
//
// It listens on 127.0.0.1, on a port the system picks, and prints "vnu-port N" once it is
// ready.

import jakarta.servlet.DispatcherType;
import jakarta.servlet.Filter;
import jakarta.servlet.FilterChain;
import jakarta.servlet.ServletException;
import jakarta.servlet.ServletRequest;
import jakarta.servlet.ServletResponse;
import jakarta.servlet.http.HttpServletRequest;
import jakarta.servlet.http.HttpServletResponse;
import jakarta.servlet.http.HttpServletResponseWrapper;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.util.EnumSet;
import nu.validator.servlet.InboundGzipFilter;
import nu.validator.servlet.InboundSizeLimitFilter;
import nu.validator.servlet.MultipartFormDataFilter;
import nu.validator.servlet.ThreadLocalProperties;
import nu.validator.servlet.VerifierServlet;
import org.eclipse.jetty.ee10.servlet.FilterHolder;
import org.eclipse.jetty.ee10.servlet.ServletContextHandler;
import org.eclipse.jetty.ee10.servlet.ServletHolder;
import org.eclipse.jetty.server.Connector;
import org.eclipse.jetty.server.HttpConfiguration;
import org.eclipse.jetty.server.HttpConnectionFactory;
import org.eclipse.jetty.server.Server;
import org.eclipse.jetty.server.ServerConnector;
import org.eclipse.jetty.server.handler.gzip.GzipHandler;
import org.eclipse.jetty.util.thread.QueuedThreadPool;

final class VnuStarter {
    static final class KunTavlevirke implements Filter {
        private final byte[] noegle;

        KunTavlevirke(byte[] noegle) {
            this.noegle = noegle;
        }

        static boolean adgangsHoved(String navn) {
            return navn != null && navn.regionMatches(true, 0, "Access-Control-", 0, 15);
        }

        @Override
        public void doFilter(ServletRequest req, ServletResponse res, FilterChain chain) throws IOException, ServletException {
            HttpServletRequest r = (HttpServletRequest) req;
            HttpServletResponse s = (HttpServletResponse) res;
            String givet = r.getHeader("X-Tavlevirke-Noegle");
            // Compared in constant time: the answer's timing tells nothing about the key.
            if (givet == null || r.getHeader("Origin") != null
                || !MessageDigest.isEqual(givet.getBytes(StandardCharsets.UTF_8), noegle)) {
                s.setStatus(HttpServletResponse.SC_FORBIDDEN);
                s.setContentLength(0);
                return;
            }
            chain.doFilter(req, new HttpServletResponseWrapper(s) {
                @Override
                public void setHeader(String navn, String vaerdi) {
                    if (!adgangsHoved(navn))
                        super.setHeader(navn, vaerdi);
                }

                @Override
                public void addHeader(String navn, String vaerdi) {
                    if (!adgangsHoved(navn))
                        super.addHeader(navn, vaerdi);
                }
            });
        }
    }

    public static void main(String[] args) throws Exception {
        String noegle = System.getenv("TAVLEVIRKE_VNU_NOEGLE");
        if (noegle == null || noegle.length() < 32) {
            System.err.println("TAVLEVIRKE_VNU_NOEGLE mangler.");
            System.exit(2);
        }
        // As the checker's own start: per-request settings, and its logging.
        System.setProperties(new ThreadLocalProperties(System.getProperties()));
        org.apache.log4j.PropertyConfigurator.configure(
            VerifierServlet.class.getClassLoader().getResource("nu/validator/localentities/files/log4j.properties"));
        long maks = Long.parseLong(System.getProperty("nu.validator.servlet.max-file-size", "2097152"));

        ServletContextHandler kontekst = new ServletContextHandler();
        kontekst.setContextPath("/");
        EnumSet<DispatcherType> alle = EnumSet.of(DispatcherType.REQUEST);
        kontekst.addFilter(new FilterHolder(new KunTavlevirke(noegle.getBytes(StandardCharsets.UTF_8))), "/*", alle);
        kontekst.addFilter(new FilterHolder(new InboundSizeLimitFilter(maks)), "/*", alle);
        kontekst.addFilter(new FilterHolder(new InboundGzipFilter()), "/*", alle);
        kontekst.addFilter(new FilterHolder(new MultipartFormDataFilter()), "/*", alle);
        kontekst.addServlet(new ServletHolder(new VerifierServlet()), "/*");
        GzipHandler gzip = new GzipHandler();
        gzip.setIncludedMethods("POST", "GET");
        gzip.setInflateBufferSize(2048);
        gzip.setHandler(kontekst);

        Server server = new Server(new QueuedThreadPool(100));
        server.setHandler(gzip);
        ServerConnector forbindelse = new ServerConnector(server, new HttpConnectionFactory(new HttpConfiguration()));
        forbindelse.setHost("127.0.0.1");
        forbindelse.setPort(0);
        server.setConnectors(new Connector[] {forbindelse});
        server.start();
        System.out.println("vnu-port " + forbindelse.getLocalPort());
        System.out.flush();
        server.join();
    }
}
